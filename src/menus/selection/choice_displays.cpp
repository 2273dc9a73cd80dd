/*
 * Fills small displays of a side's pick at the moment they are enabled. The stars and the logo ask
 * the selection panel which character is on show, and the logo turns to the store when that panel
 * is hidden; the portrait icon asks the store directly. Between OnEnable and OnDisable the logo
 * also listens to the panel's OnCharacterSelected, so it follows later choices, while the stars
 * and the icon keep what they read on enabling. Character numbers are turned straight into list
 * positions, so the portrait lists have to follow the roster's order.
 */
#include "menus/selection/choice_displays.h"

#include "data/state/character_selection.h"
#include "data/state/runtime_data.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "menus/object_lists.h"
#include "menus/selection/ui_character_selection.h"

namespace tt {

TT_REGISTER(UI_StarCostume)
TT_REGISTER(UI_CharacterLogo)
TT_REGISTER(UI_CharacterLogoSelection)
TT_REGISTER(UI_CharacterSelectedIcon)

namespace {

// Also the stride of the portrait lists: character 2 has its portraits at 6, 7 and 8.
constexpr int kCostumes = 3;
constexpr int kFiveStars = kCostumes;  // The rating after those of the costumes.
constexpr float kFiveStarHoldSeconds = 0.5f;
constexpr int kFirstVillain = 8;
constexpr std::string_view kRoster = "app/roster";
// The values are positions in colorBackground, so the two orders have to agree.
enum SideColor { kHero, kVillain };

// 7 is the last number before kFirstVillain, and 15 is the same place counted from kFirstVillain.
bool HasFiveStars(int character) { return character == 7 || character == 15; }

}  // namespace

void UI_StarCostume::OnEnable() {
    if (HasFiveStars(uiCharacterSelection->GetCharacter())) {
        Start(HoldFiveStars());
        return;
    }
    const int costume = uiCharacterSelection->GetCostume();
    // Costume 2 shows stars[2]; a number outside the three costumes, such as -1 or 3, falls back
    // to stars[0], so it cannot light the five-star entry.
    Show(costume > 0 && costume < kCostumes ? costume : 0);
}

void UI_StarCostume::Show(int rating) {
    SetAllActive(starFill, false);
    SetAllActive(fiveStarAddition, false);
    ShowOnly(stars, rating);
}

// Over and over, so that an opening clip cannot switch them off again.
Routine UI_StarCostume::HoldFiveStars() {
    // Unscaled time keeps this at half a second of real time, even if the game's time scale is
    // changed or zero.
    const float end = Time::UnscaledNow() + kFiveStarHoldSeconds;
    while (Time::UnscaledNow() < end) {
        Show(kFiveStars);
        co_await NextStep();
    }
}

void UI_CharacterLogo::SetCharacterLogo(const CharacterLogoData& data) {
    _logoRectTransform->SetAnchoredPosition(data.LogoPosition());
    _logoRectTransform->SetSizeDelta({data.LogoWidth(), data.LogoHeight()});
    _logoBase->sprite = data.LogoBase();
    _logoImage->sprite = data.LogoImage();
}

void UI_CharacterLogoSelection::OnCreate() {
    const Ref<CharacterSelection> selection = CharacterSelection::Instance();
    if (!selection) return;
    for (const Ref<Characters> character : selection->characterDatabase) {
        // emplace leaves an existing entry alone, so if two characters shared a number, the first
        // would supply the logo.
        _characterLogoDataDict.emplace(character->characterIndexing, character->characterLogo);
    }
}

void UI_CharacterLogoSelection::OnEnable() {
    _uiCharacterSelection->OnCharacterSelected.Add(this, &UI_CharacterLogoSelection::CharacterSelectedHandler);
    // Must precede UpdateCharacterLogo, which reads _sideIndex when the panel is hidden. The
    // campaign's enum value is used as the side number.
    if (_isSideBaseOnFaction) _sideIndex = static_cast<int>(RuntimeData::Instance()->LastestCampaignType());
    UpdateCharacterLogo();
}

void UI_CharacterLogoSelection::OnDisable() {
    if (_uiCharacterSelection) _uiCharacterSelection->OnCharacterSelected.RemoveAllOf(this);
}

void UI_CharacterLogoSelection::CharacterSelectedHandler(int characterIndex, int /*costumeIndex*/) {
    // A character without an entry leaves the previous logo up.
    const auto logo = _characterLogoDataDict.find(characterIndex);
    if (logo != _characterLogoDataDict.end()) _uiCharacterLogo->SetCharacterLogo(logo->second);
}

void UI_CharacterLogoSelection::UpdateCharacterLogo() {
    // A visible panel knows its own pick. For a hidden one the store's duel pick stands in, and if
    // there is none the logo stays unchanged. The costume passed is 0 because the handler ignores
    // it.
    if (_uiCharacterSelection->Owner()->IsActive()) {
        CharacterSelectedHandler(_uiCharacterSelection->GetCharacter(), 0);
    } else if (const Ref<Characters> pick = CharacterSelection::Instance()->GetCharacterForDuel(_sideIndex)) {
        CharacterSelectedHandler(pick->characterIndexing, 0);
    }
}

void UI_CharacterSelectedIcon::OnEnable() {
    const Ref<CharacterSelection> selection = CharacterSelection::Instance();
    const CampaignType campaign = RuntimeData::Instance()->LastestCampaignType();
    // A fixed side ignores the campaign: the enemy's pick here, the player's in the next branch.
    // Without a fixed side the player's pick is shown, and Hunter gives it the villain colour and
    // portraits.
    if (isSpecificFaction && !isHero) {
        SetBGColor(kVillain);
        ShowIcon(selection->CurrentCharacterEnemyEquip(), selection->CurrentCostumeEnemyEquip(), false);
    } else if (isSpecificFaction || campaign == CampaignType::Rampage || campaign == CampaignType::Hunter) {
        const bool isHunter = !isSpecificFaction && campaign == CampaignType::Hunter;
        SetBGColor(isHunter ? kVillain : kHero);
        ShowIcon(selection->CurrentCharacterPlayerEquip(), selection->CurrentCostumePlayerEquip(), isHunter);
    } else {
        Log::Error("Err: {} not in this scope", EnumName(campaign));
        if (versusFlexible) SetBGColor(kHero);
    }
}

void UI_CharacterSelectedIcon::ShowIcon(int character, int costume, bool preferVillains) {
    const bool isVillain = character >= kFirstVillain;
    // Character 9 in costume 2 takes villain portrait 3 * (9 - 8) + 2 = 5 when villains are
    // preferred, and otherwise hero portrait 3 * 9 + 2 = 29. The hero list therefore has to cover
    // the whole roster, villains included.
    imgIcon->sprite = preferVillains && isVillain
                          ? villainSpritesCharacter.at(kCostumes * (character - kFirstVillain) + costume)
                          : heroSpritesCharacter.at(kCostumes * character + costume);
    // Runs after OnEnable has set a colour by side, so the character's own half of the roster
    // wins.
    if (versusFlexible) SetBGColor(isVillain ? kVillain : kHero);
}

void UI_CharacterSelectedIcon::SetBGColor(int index) { ColorAll(imgBackground, colorBackground.at(index)); }

void UI_CharacterSelectedIcon::Check(Problems& problems) const {
    problems.Require(colorBackground.size() == 2, "needs two background colours: hero and villain");
    problems.Require(isSpecificFaction, "needs isSpecificFaction: without it, only two campaigns have an icon");
    // A fighter added to the roster without its portraits would leave the stage map without this icon.
    const auto roster = std::ssize(Content::Load<Object>(kRoster)->Get<CharacterSelection>()->characterDatabase);
    // For a roster of 16 this asks for 48 portraits, the last being 3 * 15 + 2 = 47.
    problems.Require(std::ssize(heroSpritesCharacter) == kCostumes * roster,
                     "heroSpritesCharacter needs {} portraits: {} for each of the {} characters in {}",
                     kCostumes * roster, kCostumes, roster, kRoster);
}

}  // namespace tt
