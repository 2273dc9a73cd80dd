#pragma once

#include <optional>
#include <vector>

#include "core/game_types.h"
#include "data/definitions/characters.h"
#include "engine/core.h"
#include "engine/render/sprite.h"

namespace tt {

class Btn_IrregularUpdater;
class Button;
class CharacterSelectionButton;
class Image;
class ParticleSytemAnimationController;
class Tag;
class Text;
class UI_CharacterDetailInfo;
class UI_CharacterVisual;
class UI_ControlSelect;
class UI_DeusMenuAds;
class UI_DominatorMenuAds;
struct DailyStage;
struct Mission;

/// A roster button and whom it stands for.
struct CharacterButtonPair {
    Ref<Characters> _character;  ///< Empty for a place that is yet to be filled.
    Ref<CharacterSelectionButton> _button;
    bool _isPlayerCanSelect = true;
    Sprite _comingSoonIcon;

    TT_RECORD(CharacterButtonPair, _character, _button, _isPlayerCanSelect, _comingSoonIcon)
};

/// What is shown for one kind of lock. With neither flag, it is the lock of a costume that a stage gives.
struct LockedGameObject {
    std::vector<Ref<Object>> objsLock;
    bool openByDominatorAura = false;
    bool openByDNA = false;

    TT_RECORD(LockedGameObject, objsLock, openByDominatorAura, openByDNA)
};

/// The character's index, then the costume's.
using UICharacterSelectionEvent = Event<int, int>;

/// Chooses the character and costume of one side. The choice itself lives in CharacterSelection, and is read from there
/// whenever the panel opens.
class UI_CharacterSelection : public Component {
public:
    DinoSide dinoSide = DinoSide::Player;  ///< Anything but Player edits the enemy side.
    bool isCPU = false;
    bool isUnlockDominator = false;  ///< The computer has picked a Dominator, for which it needs no token.
    bool animationRequired = true;   ///< The fighter makes an entrance when the panel opens.
    int characterSelectedIndex = 0;
    int costumeSelectedIndex = 0;
    Ref<UI_CharacterVisual> uiCharacterVisual;
    UICharacterSelectionEvent OnCharacterSelected;

    bool IsPlayerSide() const { return dinoSide == DinoSide::Player; }
    // This side's part of CharacterSelection.
    int GetCharacter() const;
    int GetCostume() const;
    Event<int>& GetCharacterEvent() const;
    Event<int>& GetCostumeEvent() const;

    Ref<Characters> SelectedCharacter() const { return selectedCharacter; }
    void SetSelectedCharacter(Ref<Characters> character);
    // The latest that were shown and could be played.
    int LastCharacterSelectedIndex() const { return lastCharacterSelectedIndex; }
    int LastCostumeSelectedIndex() const { return lastCostumeSelectedIndex; }
    bool ValidateCharacter() const { return characterSelectedIndex == lastCharacterSelectedIndex; }
    bool ValidateCostume() const { return costumeSelectedIndex == lastCostumeSelectedIndex; }
    const std::vector<CharacterButtonPair>& CharacterAndButtonList() const { return characterAndButtonList; }
    static bool IsDominator(int index);
    static bool IsRidaz(int index);

    void SelectCharacter(int index);
    // These two move by so many places.
    void SelectCharacterOnList(int index);
    void SelectCostume(int index);
    /// Remembers the last playable pick, for UseSelectedCharacter(false) to go back to.
    void SaveCurrentCharacter();
    void UseSelectedCharacter(bool isUsed);
    /// Moves this side off a locked pick, and shows the result.
    void CheckAvailableCharacter();

    /// Whether the pick on show may be taken into a match.
    bool IsCostumePlayable() const;

    void UpdateUI();
    void UpdateSelectedCharacteButtons();
    /// Opens or closes the details.
    void OpenCharacterInfo();
    void RedirectToCostumeUnlockStage();

    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { Announce(); }
    void OnDisable() override;

private:
    void InitiateCharacterDatas();
    void MakeRosterButtons();
    void InitiateCharacterSelectionButtons();
    void SetCharacter(int index);
    void SetCostume(int index);
    void KeepCostumeInRange();
    Ref<CharacterData> ShownData() const;
    bool IsShownCostumeUnlocked() const;

    void OnCharacterIndexChanged(int index);
    void OnCostumeIndexChanged(int index);
    void OnIsPlayerChanged(bool isPlayer);
    void Reselect() { SelectCharacter(characterSelectedIndex); }
    void Announce();
    void AnnouncePlayable();

    void UpdateVisual();
    Routine ShowVisualAtEndOfFrame();
    void UpdateVisualCharacter();
    void FastUpdateVisual();
    void UpdateCustomeText();
    void UpdateCostumeButtons();
    void OpenInfoCharacter();
    void CloseInfoCharacter();

    // Locks, the token and the portal: ui_character_selection_locks.cpp.
    void UpdateLockedIndicator();
    void OpenLock();
    bool ShowsLock(const LockedGameObject& group) const;
    void AdditionalUpdate();
    // Empty unless a daily mission's DNA earns the shown character.
    Shared<Mission> GetCurrentMissionByDino() const;
    Shared<DailyStage> GetCurrentDailyStageByDino() const;
    void UpdateDnaProgress();
    void CheckingPlayerSelection();
    void UpdateButtonVisual();
    void OnBtnRidazClicked();
    void OnPortalOpened();
    void RecordPortalOpening();
    void UpdateVisualForRidaz();

    Ref<Characters> selectedCharacter;
    int lastCharacterSelectedIndex = 0, lastCostumeSelectedIndex = 0;
    int lastSavedCharacterIndex = 0, lastSavedCostumeIndex = 0;
    bool hasSavedCharacter = false;         ///< SaveCurrentCharacter has run.
    Ref<UI_ControlSelect> uiControlSelect;  ///< Names the versus slot, so every panel has one, if only hidden.

    // The list that SelectCharacterOnList walks.
    std::vector<Ref<Characters>> characterDatas;
    bool isCustomCharacterDatas = false;
    Ref<Tag> characterSelectionTag;
    std::optional<CampaignType> campaign;  ///< Keeps the list to the characters of that campaign.
    int selectedDataIndex = 0;

    std::vector<CharacterButtonPair> characterAndButtonList;
    // If content lists no buttons, each character of the list gets one from these.
    Ref<Object> rosterButtonParent, rosterButtonPrefab, dominatorButtonPrefab;
    std::vector<Ref<CharacterSelectionButton>> activeDominatorButtonList;
    std::vector<Ref<Button>> btnSelectCostume;  ///< Previous, next.
    Ref<Text> costumeNameText;
    Ref<Image> costumeImageStar;
    std::vector<Ref<Object>> selectCharacter;  ///< Hidden whenever the panel opens.
    Ref<Object> panelInfoCurrentCharacter;     ///< The backdrop of the details.
    Ref<UI_CharacterDetailInfo> characterDetailInfoUi;

    std::vector<LockedGameObject> lockedIndikators;
    std::vector<Ref<Text>> costumeUnlockConditionTexts;
    CharacterUnlockStage currentCharacterUnlockStage;
    Ref<Button> btnLock;
    Ref<Btn_IrregularUpdater> btnDnaProgress;
    Ref<ParticleSytemAnimationController> auraWave;
    Ref<UI_DominatorMenuAds> dominatorAds;
    Ref<Button> btnUnlockRidaz;
    std::vector<Ref<Object>> objAffectedByRidaz;
    Ref<UI_DeusMenuAds> deusAds;

    TT_DESCRIBE(UI_CharacterSelection, Component, dinoSide, isCPU, uiCharacterVisual, uiControlSelect, characterDatas,
                isCustomCharacterDatas, characterSelectionTag, campaign, characterAndButtonList, rosterButtonParent,
                rosterButtonPrefab, dominatorButtonPrefab, btnSelectCostume, costumeNameText, costumeImageStar,
                selectCharacter, panelInfoCurrentCharacter, characterDetailInfoUi, lockedIndikators,
                costumeUnlockConditionTexts, btnLock, btnDnaProgress, auraWave, dominatorAds, btnUnlockRidaz,
                objAffectedByRidaz, deusAds, SelectCharacter, SelectCharacterOnList, SelectCostume,
                SaveCurrentCharacter, UseSelectedCharacter, UpdateUI, OpenCharacterInfo, RedirectToCostumeUnlockStage)
};

}  // namespace tt
