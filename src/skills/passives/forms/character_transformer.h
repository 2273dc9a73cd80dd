#pragma once

#include "skills/actions/action.h"

#include <vector>

namespace tt {

class CharacterMainController;
class CharacterTransformingVisual;
class Passive_Stack;

/// Switches a fighter between its base form and a second one.
class CharacterTransformer : public Component {
public:
    virtual void TransformCharacter();
    bool IsAlterFormNow() const { return _isAlterFormNow; }

protected:
    void OnCreate() override;

private:
    bool _isAlterFormNow = false;
    Ref<CharacterTransformingVisual> _transformingVisual;
    std::vector<Ref<Action>> _baseFormPostTransformActions;
    std::vector<Ref<Action>> _alterFormPostTransformActions;

    TT_DESCRIBE(CharacterTransformer, Component, _transformingVisual, _baseFormPostTransformActions,
                _alterFormPostTransformActions, TransformCharacter)
};

/// A second form that is the fighter's ultimate: it runs out, and no energy is gained in it.
class CharacterTransformer_DurationBased : public CharacterTransformer {
public:
    void TransformCharacter() override;
    /// Switches at once, with no time left in the second form.
    void ForceTransform();

protected:
    void OnCreate() override;
    void OnFrame() override { TransformRevertTimerHander(); }

private:
    void TransformRevertTimerHander();

    Ref<CharacterMainController> _mainController;
    float _transoformRevertDelay = 10;  ///< Seconds of game time.
    bool _isDelayingTransformRevert = false;
    float _transformRevertTimer = 0;

    TT_DESCRIBE(CharacterTransformer_DurationBased, CharacterTransformer, _mainController, _transoformRevertDelay,
                ForceTransform)
};

/// Ends the timed form when the stacks that feed it run out.
class CharacterTramsformer_DurationBased_Passive_StackListener : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StackUpdated(int stackAmount);

    Ref<CharacterTransformer_DurationBased> _durationBasedTransformer;
    Ref<Passive_Stack> _stackPassive;

    TT_DESCRIBE(CharacterTramsformer_DurationBased_Passive_StackListener, Component, _durationBasedTransformer,
                _stackPassive)
};

class Action_TransformCharacter : public Action {
public:
    void Execute() override { _characterTransformer->TransformCharacter(); }

protected:
    void OnCreate() override;

private:
    Ref<CharacterTransformer> _characterTransformer;

    TT_DESCRIBE(Action_TransformCharacter, Action, _characterTransformer)
};

}  // namespace tt
