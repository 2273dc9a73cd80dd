/*
 * Holds references to the parts of one fighter, so that code with this component in hand can reach
 * any of them without a search. The references are private and have getters but no setters; the
 * class itself never assigns them, and they are listed in TT_DESCRIBE.
 */
#pragma once

#include "engine/core.h"

namespace tt {

// Declared by name only, so code that calls into a part must include that part's own header.
class Animator;
class Character_TakeHit;
class CharacterBase;
class CharacterFxSelf;
class CharacterMovement;
class CharacterSkill;
class CharacterWorldHealthBarGenerator;
class StaggerShield;
class UnitBase;

/// The parts of a fighter that status effects work on.
class CharacterComponent : public Component {
public:
    // Like the getters below, this hands back the reference unchecked, and one that was not filled
    // in comes back empty.
    Ref<UnitBase> GetUnitBase() const { return _unitBase; }
    Ref<CharacterBase> GetCharacterBase() const { return _characterBase; }
    Ref<CharacterMovement> CharacterMove() const { return _characterMovement; }
    Ref<Character_TakeHit> CharacterTakeHit() const { return _characterTakeHit; }
    Ref<CharacterSkill> CharacterSkillController() const { return _characterSkillController; }
    Ref<CharacterFxSelf> GetCharacterFxSelf() const { return _characterFxSelf; }
    Ref<StaggerShield> CharacterStaggerShield() const { return _staggerShield; }
    Ref<Animator> CharacterAnimator() const { return _characterAnimator; }
    Ref<CharacterWorldHealthBarGenerator> GetCharacterWorldHealthBarGenerator() const {
        return _characterWorldHealthBarGenerator;
    }

private:
    Ref<UnitBase> _unitBase;
    Ref<CharacterBase> _characterBase;
    Ref<CharacterMovement> _characterMovement;
    Ref<Character_TakeHit> _characterTakeHit;
    Ref<CharacterSkill> _characterSkillController;
    Ref<CharacterFxSelf> _characterFxSelf;
    Ref<StaggerShield> _staggerShield;
    Ref<Animator> _characterAnimator;
    Ref<CharacterWorldHealthBarGenerator> _characterWorldHealthBarGenerator;

    // A new part needs a field, a getter and an entry here.
    TT_DESCRIBE(CharacterComponent, Component, _unitBase, _characterBase, _characterMovement, _characterTakeHit,
                _characterSkillController, _characterFxSelf, _staggerShield, _characterAnimator,
                _characterWorldHealthBarGenerator)
};

}  // namespace tt
