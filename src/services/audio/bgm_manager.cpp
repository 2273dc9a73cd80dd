/*
 * Picks a track by scene, kind of section and selected arena, and plays it on a single source.
 * Loading the menu or the arena scene starts music, and the section calls restart it only when the
 * kind changes. These paths meet in PlayBGM, which swaps the clip now and plays it at the end of
 * the frame.
 */
#include "services/audio/bgm_manager.h"

#include "data/state/character_selection.h"
#include "data/state/runtime_data.h"

namespace tt {
namespace {

// Without a selection the first arena counts. A list shorter than the arena's index makes at()
// throw, which is why Check wants one track for each arena.
SoundClip OfSelectedArena(const std::vector<SoundClip>& tracks) {
    const Ref<CharacterSelection> selection = CharacterSelection::Instance();
    return tracks.at(selection ? static_cast<int>(selection->ArenaSelected()) : 0);
}

}  // namespace

TT_REGISTER(BGMManager)

void BGMManager::Check(Problems& problems) const {
    for (const std::vector<SoundClip>* tracks : {&menu, &inGame, &duel, &special}) {
        problems.Require(std::ssize(*tracks) == kEnumCount<BGArena>, "every list of tracks needs one for each arena");
    }
    problems.Require(!win.empty(), "there is no win jingle");
}

void BGMManager::Initialize() { Scenes::OnLoaded().Add(this, &BGMManager::Scenes_OnLoaded); }

void BGMManager::Scenes_OnLoaded(const std::string& scene, LoadMode /*mode*/) {
    if (source) source->volume = 1;  // The end of a match turns it down for the jingle.
    // The flag lets the menu track run on when the menu is loaded again with no arena in between.
    if (scene == "Menu" && !isBGMMenuPlaying) {
        PlayBGM(OfSelectedArena(menu));
        // Resets the kind, so SetIsVersus for the next match has to be called after this.
        isVersus = false;
        isBGMMenuPlaying = true;
    } else if (scene == "Building Arena") {
        PlayBGM(PickArenaClip());
        isBGMMenuPlaying = false;
    }
}

void BGMManager::PlayVersusOnSection() {
    // The special track takes precedence over isVersus, so leaving it needs a switch even if
    // isVersus is already right.
    if (!isVersus || isSpecial) SwitchKind(true, false);
}

void BGMManager::PlayCampaignOnSection() {
    if (isVersus || isSpecial) SwitchKind(false, false);
}

void BGMManager::PlaySpecialOnSection() {
    if (!isSpecial) SwitchKind(false, true);
}

void BGMManager::SwitchKind(bool versus, bool isEscape) {
    if (!source) return;
    isVersus = versus;
    isSpecial = isEscape;
    PlayBGM(PickArenaClip());
}

SoundClip BGMManager::PickArenaClip() const { return OfSelectedArena(isSpecial ? special : isVersus ? duel : inGame); }

void BGMManager::PlayBGM(SoundClip clip) {
    if (!source) return;
    source->Stop();
    source->clip = clip;
    // Two calls in one frame both end by playing the clip that was set last.
    Start(PlayAtEndOfFrame());
}

Routine BGMManager::PlayAtEndOfFrame() {
    co_await EndOfFrame();
    source->Play();
}

SoundClip BGMManager::GetWinArenaClip() const {
    const MenuBranch branch = RuntimeData::Instance()->LatestBranchSelect();
    const bool isPersonal = branch == MenuBranch::Campaign || branch == MenuBranch::Versus;
    // Other branches use character 0 and so the first jingle. With three jingles, character 4 gets
    // the one at index 1.
    const int character = isPersonal ? CharacterSelection::Instance()->CurrentCharacterPlayerEquip() : 0;
    return win.empty() ? SoundClip() : win[character % win.size()];
}

}  // namespace tt
