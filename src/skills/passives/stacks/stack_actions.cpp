/*
 * Skill steps that pass their settings on to one stack passive, looked up on creation: they add
 * stacks, change the cap or start a hold.
 */
#include "skills/passives/stacks/stack_actions.h"

#include "skills/defaults.h"
#include "skills/passives/stacks/passive_stack.h"

namespace tt {

TT_REGISTER(Action_Passive_Stack)
TT_REGISTER(Action_Passive_Stack_AddStack)
TT_REGISTER(Action_Passive_Stack_SetMaxStack)
TT_REGISTER(Action_Passive_StackPassive_MaxStack)

void Action_Passive_Stack::OnCreate() { Defaults::Near(*this, _stackPassive); }

void Action_Passive_Stack_AddStack::Execute() {
    // When multiplicative, an amount of 2 at 3 stacks adds 6, and at no stacks adds nothing.
    _stackPassive->AddStack(_addedStackAmount * (_isAddedStackMultiplicative ? _stackPassive->CurrentStack() : 1));
}

void Action_Passive_Stack_SetMaxStack::Execute() { _stackPassive->SetMaxStack(_maxStackAmount); }

void Action_Passive_StackPassive_MaxStack::Execute() { _stackPassive->TemporaryMaxStax(_maxStackDuration); }

}  // namespace tt
