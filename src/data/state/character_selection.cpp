/*
 * Holds both sides' picks of character, costume and arena, tells listeners when they change, and
 * moves a locked pick to one that is owned where it can. Screens write through the setters; the
 * lock methods read a pick as a CostumeChoice through PickOf, decide, and write back through the
 * same setters, so a repair raises the same events as a choice by hand. Campaign lists supply the
 * defaults to fall back on. The lookups rely on the roster rules that Check states, above all that
 * a character's index equals its position.
 */
#include "data/state/character_selection.h"

#include "core/utils/list_utils.h"
#include "data/definitions/versus_arena_info.h"
#include "data/saves/save_handler.h"
#include "data/state/runtime_data.h"

namespace tt {
namespace {

/// Long enough for an arena screen to pick its own stage first.
constexpr float kVersusStageCheckDelay = 0.3f;

// Faction fallbacks draw on these two campaigns only, whichever campaign is being played.
CampaignType HomeCampaign(bool isHero) { return isHero ? CampaignType::Rampage : CampaignType::Hunter; }

// Only a character marked isRidaz makes this ask the runtime data; for the rest the answer is true
// at once.
bool IsRevealed(const Characters& character) { return !character.isRidaz || RuntimeData::Instance()->IsRidazUnlock(); }

// Without a save handler the choice still stands in memory, but nothing is written.
void SaveProgress() {
    if (const Ref<SaveHandler> saves = SaveHandler::Instance()) saves->Save();
}

}  // namespace

TT_REGISTER(CharacterSelection)

void CharacterSelection::SetCurrentCharacterPlayerEquip(int character) {
    // The field is set before the event, so a listener that reads the pick back gets the new
    // value. The other setters keep the same order.
    currentCharacterPlayerEquip = character;
    OnPlayerCharacterIndexChanged.Raise(character);
}

void CharacterSelection::SetCurrentCostumePlayerEquip(int costume) {
    currentCostumePlayerEquip = costume;
    OnPlayerCostumeIndexChanged.Raise(costume);
}

void CharacterSelection::SetCurrentCharacterEnemyEquip(int character) {
    currentCharacterEnemyEquip = character;
    OnEnemyCharacterIndexChanged.Raise(character);
}

void CharacterSelection::SetCurrentCostumeEnemyEquip(int costume) {
    currentCostumeEnemyEquip = costume;
    OnEnemyCostumeIndexChanged.Raise(costume);
}

// The character goes first, so its listeners still read the previous costume. Whoever needs the
// finished pair should act on the costume event, which follows.
void CharacterSelection::UpdateCharacterIndex(int character, int costume, bool isCharacterForEnemy) {
    if (isCharacterForEnemy) {
        SetCurrentCharacterEnemyEquip(character);
        SetCurrentCostumeEnemyEquip(costume);
    } else {
        SetCurrentCharacterPlayerEquip(character);
        SetCurrentCostumePlayerEquip(costume);
    }
}

void CharacterSelection::SetArenaSelected(BGArena arena) {
    selectedArena = arena;
    // The check starts by noting selectedArena, so the field must already hold the new arena here.
    Start(CheckVersusStage());
    OnArenaChange.Raise(arena);
    SaveProgress();
}

// Each choice of arena starts its own check. When arena B is chosen 0.1 seconds after arena A, A's
// check wakes to find B selected and leaves, and B's check alone decides the stage.
Routine CharacterSelection::CheckVersusStage() {
    const int arena = static_cast<int>(selectedArena);
    co_await EndOfFrame();
    co_await Seconds(kVersusStageCheckDelay);
    // A check that a later choice of arena has overtaken would undo that arena's stage.
    if (arena != static_cast<int>(selectedArena)) co_return;
    // A stage that the arena screen has meanwhile picked from this arena is kept. Only a foreign
    // one is replaced, and that costs a second save.
    if (!IsVersusStageOf(arena, _versusStageIndex)) SetVersusStageIndex(FirstVersusStageOf(arena));
}

void CharacterSelection::SetVersusStageIndex(int stage) {
    _versusStageIndex = stage;
    SaveProgress();
}

// Matches the character's own number, not its position. Several callers here dereference the
// result at once, so they need an index that exists.
Ref<Characters> CharacterSelection::GetCharacter(int characterIndex) const {
    for (const Ref<Characters>& character : characterDatabase) {
        if (character->characterIndexing == characterIndex) return character;
    }
    return {};
}

// The roster is searched in order, so if two characters shared a template, the earlier one would
// be returned.
Ref<Characters> CharacterSelection::GetCharacter(Ref<Object> fighter) const {
    for (const Ref<Characters>& character : characterDatabase) {
        // A costume that nothing has loaded cannot be that fighter.
        if (std::ranges::any_of(character->prefabCharacter, [&](const auto& costume) { return costume.Is(fighter); })) {
            return character;
        }
    }
    return {};
}

Ref<Characters> CharacterSelection::GetCharacterForDuel(int player) const {
    return player == 0 || player == 1 ? PickOf(player == 1).character : nullptr;
}

// Returns a reference, not a copy: either into the campaign list or to one lasting empty vector.
// Callers that take the first entry with at(0) need a campaign that is listed and has characters.
const std::vector<int>& CharacterSelection::GetCharacterIndexByCampaign(CampaignType type) const {
    static const std::vector<int> kNone;
    const auto* entry = ListUtils::FindBy(campaignCharacterIndexs, &CampaignCharacterIndex::type, type);
    return entry ? entry->characters : kNone;
}

Ref<Characters> CharacterSelection::GetRandomCharactersFromFaction(bool isHero) const {
    return GetCharacter(GetCharacterIndexByCampaign(HomeCampaign(isHero)).at(0));
}

// Ascending order matters, because Check compares this result with the stored list element by
// element.
std::vector<int> CharacterSelection::GetDominatorIndex() const {
    std::vector<int> positions;
    for (int i = 0; i < std::ssize(characterDatabase); ++i) {
        if (characterDatabase[i]->isDominator) positions.push_back(i);
    }
    return positions;
}

// Walks down from the last costume. With four costumes of which 0 and 2 are unlocked, it rejects 3
// and stops at 2. Costume 0 ends the walk untested, so a result of 0 does not prove that it is
// owned.
int CharacterSelection::GetLastestUnlockCostume(int dino) const {
    const Ref<Characters> character = GetCharacter(dino);
    int costume = character->CostumeAmount() - 1;
    while (costume > 0 && !character->IsCostumeUnlocked(costume)) --costume;
    return costume;
}

// Tries the character itself first, from costume 0 upwards, so someone who owns costumes 1 and 3
// gets 1. Only when it has none unlocked are other characters considered.
CostumeChoice CharacterSelection::GetRelatedUnlockedCharacter(Ref<Characters> currentChara, bool baseOnFaction,
                                                              bool isHero) const {
    for (int costume = 0; costume < currentChara->CostumeAmount(); ++costume) {
        if (currentChara->IsCostumeUnlocked(costume)) return {currentChara, costume, true};
    }
    const std::vector<int> candidates = baseOnFaction ? GetCharacterIndexByCampaign(HomeCampaign(isHero))
                                                      : ListUtils::GetRange(static_cast<int>(characterDatabase.size()));
    // Other characters count only by their costume 0; one that owns just a higher costume is
    // passed over. GetInfo looks up by position, so the candidates must be valid roster positions.
    for (const int index : candidates) {
        if (GetInfo(index)->IsCostumeUnlocked(0)) return {GetInfo(index), 0, true};
    }
    // Nothing suitable is owned: the character comes back with its first costume, and the flag
    // tells the caller that it is still locked.
    return {currentChara, 0, false};
}

// The result is a snapshot, which later setter calls do not update. An index that matches nobody
// gives an empty character and counts as locked.
CostumeChoice CharacterSelection::PickOf(bool isEnemy) const {
    const Ref<Characters> character = GetCharacter(isEnemy ? currentCharacterEnemyEquip : currentCharacterPlayerEquip);
    const int costume = isEnemy ? currentCostumeEnemyEquip : currentCostumePlayerEquip;
    return {character, costume, character && character->IsCostumeUnlocked(costume)};
}

// The campaign branch concerns the player's side only, and replaces a character from outside the
// campaign even if it is owned. In Versus and Mission the computer's picks and the neutral side
// are left alone.
void CharacterSelection::CheckingCharacterUnlock(MenuBranch menu, CampaignType campaignType, DinoSide dinoSide,
                                                 bool isCPU) {
    if (menu == MenuBranch::Campaign) {
        if (ListUtils::Contains(GetCharacterIndexByCampaign(campaignType), currentCharacterPlayerEquip)) {
            FallBackToOwned(false, campaignType);
        } else {
            ResetToDefaultOf(false, campaignType);
        }
    } else if ((menu == MenuBranch::Versus || menu == MenuBranch::Mission) && !isCPU && dinoSide != DinoSide::Neutral) {
        const bool isEnemy = dinoSide == DinoSide::Enemy;
        // An enemy Dominator keeps its pick even when locked. Otherwise a locked enemy falls back
        // towards Hunter, and a locked player towards Rampage.
        if (!isEnemy || !PickOf(isEnemy).character->isDominator) FallBackToOwned(isEnemy, HomeCampaign(!isEnemy));
    }
}

// Changes as little as it can. A locked costume 3 becomes costume 0 of the same character if that
// is owned; only otherwise does the campaign's default character take over.
void CharacterSelection::FallBackToOwned(bool isEnemy, CampaignType campaign) {
    const CostumeChoice pick = PickOf(isEnemy);
    if (pick.isUnlocked) return;
    if (!pick.character->IsCostumeUnlocked(0)) {
        ResetToDefaultOf(isEnemy, campaign);
    } else if (isEnemy) {
        SetCurrentCostumeEnemyEquip(0);
    } else {
        SetCurrentCostumePlayerEquip(0);
    }
}

// The default character is taken without asking whether it is owned; if it has nothing unlocked,
// its costume is 0.
void CharacterSelection::ResetToDefaultOf(bool isEnemy, CampaignType campaign) {
    const int character = GetCharacterIndexByCampaign(campaign).at(0);
    UpdateCharacterIndex(character, GetLastestUnlockCostume(character), isEnemy);
}

// A Dominator played by the computer needs only to be revealed. Everyone else is judged by costume
// 0.
bool CharacterSelection::IsSelectedCharacterPlayable(int characterIndex, bool isCPU) const {
    const Characters& character = *GetCharacter(characterIndex);
    return isCPU && character.isDominator ? IsRevealed(character) : character.IsCostumeUnlocked(0);
}

// Mostly a question, but a costume number past the end also changes the pick, and isCPU then
// decides whose: true writes the enemy's, false the player's. With four costumes and 2 the highest
// unlocked, asking for 5 sets the pick to 2 and answers true.
bool CharacterSelection::IsSelectedCostumePlayable(int characterIndex, int costumeIndex, bool isCPU) {
    const Characters& character = *GetCharacter(characterIndex);
    if (isCPU && character.isDominator) return IsRevealed(character);

    // Beyond the last costume the side takes the highest it owns, or the first when it owns none.
    if (costumeIndex >= character.CostumeAmount()) {
        const int highest = GetLastestUnlockCostume(characterIndex);
        UpdateCharacterIndex(characterIndex, highest, isCPU);
        return character.IsCostumeUnlocked(highest);
    }
    // For a character marked isRidaz, owning the costume is not enough: its opened flag must be
    // set too.
    if (character.isRidaz && !RuntimeData::Instance()->IsRidazOpened()) return false;
    return character.IsCostumeUnlocked(costumeIndex) && IsRevealed(character);
}

// Any side but Player is treated as the enemy, Neutral included. A pick that is already unlocked
// raises no events.
std::optional<CostumeChoice> CharacterSelection::UpdateCharacterAvailable(DinoSide side, bool isCPU,
                                                                          bool isUnlockDominator) {
    const bool isEnemy = side != DinoSide::Player;
    CostumeChoice pick = PickOf(isEnemy);
    if (isCPU && pick.character->isDominator) return std::nullopt;

    if (!pick.isUnlocked) {
        pick = GetRelatedUnlockedCharacter(pick.character, true, !isEnemy);
        UpdateCharacterIndex(pick.character->characterIndexing, pick.costume, isEnemy);
    }
    // Alters only the returned answer; the character's own record of unlocked costumes stays as it
    // was.
    if (isCPU && isUnlockDominator) pick.isUnlocked = true;
    return pick;
}

void CharacterSelection::ValidateDominatorCostumeWithTokenPossession(bool hasToken) {
    for (const int index : dominatorCharactersIndex) {
        Characters& character = *GetInfo(index);
        // Replaces the whole list with one equal entry per costume, whatever it held before. Three
        // costumes become three times true with the token, if the character is revealed, and three
        // times false without it.
        character.isCharacterStatus.assign(character.CostumeAmount(), hasToken && IsRevealed(character));
    }
}

void CharacterSelection::Check(Problems& problems) const {
    // This makes GetInfo, which goes by position, and GetCharacter, which goes by number, agree.
    // It also rules out duplicate numbers.
    for (int i = 0; i < std::ssize(characterDatabase); ++i) {
        problems.Require(characterDatabase[i]->characterIndexing == i, "character {} needs characterIndexing {}", i, i);
    }
    problems.Require(dominatorCharactersIndex == GetDominatorIndex(),
                     "dominatorCharactersIndex lists exactly the characters marked isDominator, in order");
    for (const CampaignCharacterIndex& campaign : campaignCharacterIndexs) {
        // The fallbacks take entry 0 of these lists without looking at their size.
        problems.Require(!campaign.characters.empty(), "{} needs a default character", EnumName(campaign.type));
        for (const int index : campaign.characters) {
            problems.Require(ListUtils::HasIndex(characterDatabase, index), "there is no character {}", index);
        }
    }
    for (const CharacterSaveData& gift : initialleUnlockedCharacters) {
        const int index = gift.CharacterIndex();
        problems.Require(ListUtils::HasIndex(characterDatabase, index), "there is no character {}", index);
    }
}

}  // namespace tt
