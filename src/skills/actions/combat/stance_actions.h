#pragma once

#include "skills/actions/action.h"

// Actions that set part of their own fighter's combat state, which then stays until something sets it again.
// The fighter is the one above the action unless content names another.

namespace tt {

class Character_TakeHit;
class CharacterMainController;

class Action_Invulnerable : public Action {
public:
    void Execute() override;

protected:
    void OnCreate() override;

private:
    Ref<CharacterMainController> _mainController;
    bool _isSemiInvulnerable = false;
    bool _isFullInvulnerable = false;
    bool _isNoUnitCollider = false;
    bool _isNoGroundCollider = false;

    TT_DESCRIBE(Action_Invulnerable, Action, _mainController, _isSemiInvulnerable, _isFullInvulnerable,
                _isNoUnitCollider, _isNoGroundCollider)
};

class Action_ToggleCombatStat : public Action {
public:
    void Execute() override;

protected:
    void OnCreate() override;

private:
    Ref<Character_TakeHit> _characterTakeHit;
    bool _isOnDefensive = false;

    TT_DESCRIBE(Action_ToggleCombatStat, Action, _characterTakeHit, _isOnDefensive)
};

class Action_PassThroughAllies : public Action {
public:
    void Execute() override;

protected:
    void OnCreate() override;

private:
    Ref<CharacterMainController> _mainController;
    bool _passThroughAllies = false;

    TT_DESCRIBE(Action_PassThroughAllies, Action, _mainController, _passThroughAllies)
};

}  // namespace tt
