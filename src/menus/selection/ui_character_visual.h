#pragma once

#include <string>
#include <vector>

#include "engine/core.h"

namespace tt {

class Animator;
class RidazVisual;

/// The models of one character: a costume after the other and then, for Ridaz, as many portals.
struct CharacterVisualPrefab {
    int CharacterIndex = 0;
    Ref<Object> VisualParent;
    std::vector<Ref<Object>> VisualPrefabs;

    TT_RECORD(CharacterVisualPrefab, CharacterIndex, VisualParent, VisualPrefabs)
};

/// The large figure of a side's chosen fighter. It holds a model of every costume, and shows one.
class UI_CharacterVisual : public Component {
public:
    int indexFaction = 0;  ///< 0 for the player side, 1 for the enemy side.
    std::vector<CharacterVisualPrefab> charactersVisualPrefabs;
    // Listeners that code adds to these hear them once.
    Event<> OnInAnimationFinish;
    Event<> OnOutAnimationFinish;

    void GetActiveVisualCharacter(int indexCharacter, int indexCostume, bool isUnlocked);
    /// Shows Ridaz without hiding its portal.
    void GetRidazCharacter(int indexCharacter, int indexCostume, bool isUnlocked);
    /// Shows this side's pick, as unlocked.
    void InitialOn();
    void DisableAll();
    void SetActive(bool isActive) { Owner()->SetActive(isActive); }
    void IsUsingSelectedIndicator();

    /// Starts the entrance over.
    void ResetAnim();
    /// Skips the entrance.
    void SnapAnim();
    void OutAnim();
    // For the clips.
    void OnInAnimationEnd();
    void OnOutAnimationEnd();

    /// The portal last shown, until another character is.
    Ref<RidazVisual> GetRidazVisual() const { return ridazVisual; }
    Ref<Object> CharacterVisualContainer() const { return characterVisualContainer; }
    /// Null if that character's models have not been made.
    const CharacterVisualPrefab* ModelsOf(int indexCharacter) const;

    void Check(Problems& problems) const override;

protected:
    void OnEnable() override { DisableAll(); }
    void OnDisable() override { DisableAll(); }

private:
    void ShowModel(int indexCharacter, int indexModel, bool isUnlocked);
    void SetLockedVisualCharacter(Ref<Object> target, bool isUnlocked, bool isRidaz);

    Ref<Animator> anim;
    Ref<Object> factionSelelectedIndicator;
    std::vector<Color> characterTintVisibility{kBlack, Color{}};  ///< Locked, unlocked.
    Ref<Object> characterVisualContainer;
    std::string untintedVisualTag = "Untinted";
    Ref<RidazVisual> ridazVisual;

    TT_DESCRIBE(UI_CharacterVisual, Component, indexFaction, charactersVisualPrefabs, anim, factionSelelectedIndicator,
                characterTintVisibility, characterVisualContainer, untintedVisualTag, OnInAnimationFinish,
                OnOutAnimationFinish, InitialOn, OutAnim, OnInAnimationEnd, OnOutAnimationEnd)
};

}  // namespace tt
