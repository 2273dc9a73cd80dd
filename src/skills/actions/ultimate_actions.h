#pragma once

#include "skills/actions/action.h"

namespace tt {

class Animator;
class CharacterMainController;

// Ending an ultimate that is not under way does nothing. The reset series relies on that: it also runs on every
// flinch and combo, and must not end a wake-up's protection or lift another fighter's pause.

/// Sets or clears the flags that say that the fighter is in its ultimate.
class Action_UltimateGap : public Action {
public:
    void Execute() override;

protected:
    void OnCreate() override;

private:
    bool _isOnUltimate = true;
    Ref<CharacterMainController> _mainController;

    TT_DESCRIBE(Action_UltimateGap, Action, _isOnUltimate, _mainController)
};

/// The moment in which the game stands still, the cameras hold on one fighter, and only that one moves.
class UltimateMoment : public Action {
protected:
    void OnCreate() override;
    void Highlight(bool isOn);

    Ref<CharacterMainController> _mainController;

private:
    Ref<Animator> _animator;
    Ref<Object> _skillUCameraFollow;  ///< Default: the fighter's view point.

    TT_DESCRIBE(UltimateMoment, Action, _mainController, _animator, _skillUCameraFollow)
};

/// Begins or ends the moment alone.
class Action_UltimateHighlight : public UltimateMoment {
public:
    void Execute() override { Highlight(_isHighlighUltimate); }

private:
    bool _isHighlighUltimate = true;

    TT_DESCRIBE(Action_UltimateHighlight, UltimateMoment, _isHighlighUltimate)
};

/// Begins or ends the moment, the flags and full invulnerability together.
class Action_UltimateEnabler : public UltimateMoment {
public:
    void Execute() override;

private:
    bool _isEnablingUltimate = true;

    TT_DESCRIBE(Action_UltimateEnabler, UltimateMoment, _isEnablingUltimate)
};

}  // namespace tt
