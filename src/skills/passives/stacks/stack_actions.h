#pragma once

#include "skills/actions/action.h"

namespace tt {

class Passive_Stack;

/// A step of a skill that works on the fighter's stacks.
class Action_Passive_Stack : public Action {
public:
    void Execute() override {}

protected:
    void OnCreate() override;

    Ref<Passive_Stack> _stackPassive;

    TT_DESCRIBE(Action_Passive_Stack, Action, _stackPassive)
};

class Action_Passive_Stack_AddStack : public Action_Passive_Stack {
public:
    void Execute() override;

private:
    int _addedStackAmount = 1;
    bool _isAddedStackMultiplicative = false;  ///< Adds that many for each stack that there is.

    TT_DESCRIBE(Action_Passive_Stack_AddStack, Action_Passive_Stack, _addedStackAmount, _isAddedStackMultiplicative)
};

/// Stacks above a lowered cap stay until their number next changes.
class Action_Passive_Stack_SetMaxStack : public Action_Passive_Stack {
public:
    void Execute() override;

private:
    int _maxStackAmount = 10;

    TT_DESCRIBE(Action_Passive_Stack_SetMaxStack, Action_Passive_Stack, _maxStackAmount)
};

/// Holds the stacks at the cap for a while.
class Action_Passive_StackPassive_MaxStack : public Action_Passive_Stack {
public:
    void Execute() override;

private:
    float _maxStackDuration = 5;  ///< Seconds of game time.

    TT_DESCRIBE(Action_Passive_StackPassive_MaxStack, Action_Passive_Stack, _maxStackDuration)
};

}  // namespace tt
