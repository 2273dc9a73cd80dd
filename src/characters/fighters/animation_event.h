/*
 * Declares the component that takes clip events, either by name through Action or through a method
 * of their own, and applies them to the fighter above it. HandlerOf holds the whole vocabulary of
 * names and serves both Action and Check, so what runs and what content-check accepts cannot drift
 * apart.
 */
#pragma once

#include "engine/core.h"

#include <string>
#include <string_view>

namespace tt {

class AnimationActionEvent;
class Animator;
class CharacterFxSelf;
class CharacterMainController;
enum class ShakeDataType;

using AnimationVoidEvent = Event<>;

/// Receives the events of a fighter's clips, which time its basic moves. docs/content.md lists their names.
class AnimationEvent : public Component {
public:
    Ref<Animator> anim;
    // Looked up among the parents in OnCreate, and null for a visual without a fighter.
    Ref<CharacterMainController> mainControll;
    AnimationVoidEvent ActionReset;  ///< Raised when "RESET ACTION" is over.

    /// An unknown name does nothing.
    virtual void Action(std::string_view actionName);
    virtual void EventTest(std::string_view text);
    void ShakeXL();
    void ShakeL();
    void ShakeM();
    void ShakeS();
    void CodedShake(const std::string& shakeCode);

    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;

private:
    using Handler = void (*)(AnimationEvent& self, CharacterMainController& fighter);
    // Gives null for a name outside the table. A handler is a bare function pointer, so it keeps
    // no state and works only on the two objects passed to it.
    static Handler HandlerOf(std::string_view actionName);

    void Shake(ShakeDataType type);
    void StrikeComboStep();
    void OpenLongFrame(bool knocksDown);
    void CloseLongFrame();
    void PushOffGround();
    void PushOffWall();
    void RaiseJumpDust();
    void FinishJump();
    void StartTurning();
    void FinishKnockdown();
    void ResetBase();
    void ResetAction();
    Routine ProtectAfterWakingUp();
    Routine HoldAimDown();

    // Check reports a component without it, as RaiseJumpDust uses it untested.
    Ref<CharacterFxSelf> characterFxSelf;
    Ref<AnimationActionEvent> animationActionEvent;  ///< Optional.

    TT_DESCRIBE(AnimationEvent, Component, characterFxSelf, animationActionEvent, Action, EventTest, ShakeXL, ShakeL,
                ShakeM, ShakeS, CodedShake)
};

}  // namespace tt
