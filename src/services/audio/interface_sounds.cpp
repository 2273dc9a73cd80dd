/*
 * Plays the sounds of screens by passing clip events, button clicks and enable or disable events
 * on to the shared UISfxManager. The instance is fetched again at every such call, and without one
 * the call does nothing. The revive panel differs: it plays from the Character_Audio beside it,
 * driven by the events of its ReviveSystem.
 */
#include "services/audio/interface_sounds.h"

#include "engine/content/name_checks.h"

#include "engine/ui/button.h"
#include "match/revive_system.h"
#include "services/audio/ui_sfx_manager.h"

namespace tt {

TT_REGISTER(SfxAnimatorEvent)
TT_REGISTER(SfxButtonListener)
TT_REGISTER(SfxPlayOnEnable)
TT_REGISTER(SFX_PanelRevive)

namespace {

bool IsInterfaceSound(std::string_view name) {
    // Asks the content, not Instance(), which stays empty until a player has run its OnCreate. If
    // the load yields nothing, every name counts as unknown.
    const Ref<UISfxManager> sounds = Content::Load<UISfxManager>("app/interface_sounds");
    return sounds && sounds->Has(name);
}

bool KnowsSound(const SfxAnimatorEvent& /*player*/, std::string_view name) { return IsInterfaceSound(name); }

}  // namespace

TT_NAME_CHECK(SfxAnimatorEvent, PlaySfx, "interface sound", KnowsSound)
TT_NAME_CHECK(SfxAnimatorEvent, PlayLoopSfx, "interface sound", KnowsSound)

void SfxPlayOnEnable::Check(Problems& problems) const {
    problems.Require(IsInterfaceSound(playAudioName), "app/interface_sounds has no sound '{}'", playAudioName);
}

void SfxAnimatorEvent::PlaySfx(std::string_view audioName) {
    if (const Ref<UISfxManager> uiSfx = UISfxManager::Instance()) uiSfx->PlayInstantiate(audioName);
}

void SfxAnimatorEvent::PlayLoopSfx(std::string_view audioName) {
    if (const Ref<UISfxManager> uiSfx = UISfxManager::Instance()) uiSfx->PlayLoop(audioName);
}

void SfxAnimatorEvent::StopAllLoopSfx(float delay) {
    if (const Ref<UISfxManager> uiSfx = UISfxManager::Instance()) uiSfx->StopAllLoop(delay);
}

void SfxButtonListener::OnStart() {
    const Ref<Button> btn = Get<Button>();
    if (!btn) return;
    btn->onClick.Add(this, &SfxButtonListener::ButtonOnClickSfx);
    // Overrides a button that content made non-interactable; with the option off, the button keeps
    // its own state.
    if (isAlwaysInteractAble) btn->interactable = true;
}

void SfxButtonListener::ButtonOnClickSfx() {
    if (const Ref<UISfxManager> uiSfx = UISfxManager::Instance()) uiSfx->Play(isStartButton ? "Start" : "Click");
}

void SfxPlayOnEnable::PlayIf(bool isWanted) const {
    // OnEnable passes playOnEnable and OnDisable passes playOnDisable, so with the defaults only
    // switching on makes a sound.
    if (const Ref<UISfxManager> uiSfx = UISfxManager::Instance(); uiSfx && isWanted)
        uiSfx->PlayInstantiate(playAudioName);
}

void SFX_PanelRevive::OnCreate() {
    const Ref<Character_Audio> charAudio = Get<Character_Audio>();
    // Both callbacks hold a copy of the handle fetched above, so a Character_Audio added later is
    // not picked up.
    reviveSystem->OnTick.Add(this, [charAudio] { charAudio->Play("Tick"); });
    reviveSystem->OnPopUp.Add(this, [charAudio] { charAudio->Play("Pop Up"); });
}

}  // namespace tt
