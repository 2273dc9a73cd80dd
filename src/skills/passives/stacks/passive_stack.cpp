/*
 * Keeps a count of stacks between zero and a cap and derives a level from it by whole division.
 * Gains, decay and timed holds all change the count through AddStack, which clamps it and tells
 * the listeners.
 */
#include "skills/passives/stacks/passive_stack.h"

namespace tt {

TT_REGISTER(Passive_Stack)

void Passive_Stack::AddStack(int stackValue) {
    if ((stackValue > 0 && _currentStack >= _maxStack) || (stackValue < 0 && _isPermaMax)) return;

    _currentStack = Clamp(_currentStack + stackValue, 0, _maxStack);
    const int level = _stackPerLevel > 0 ? _currentStack / _stackPerLevel : 0;
    // The level is stored before either event goes out, so a listener that reads CurrentLevel()
    // sees the new one. At 3 stacks per level, going from 5 to 6 gives level 2 and a difference of
    // 1.
    const int difference = level - std::exchange(_currentLevel, level);
    StackUpdated.Raise(_currentStack);
    if (difference == 0) return;

    if (_statusEffect) _statusEffect->SetStatusValue(LevelValue());
    LevelUpdatedWithDifference.Raise(difference);
}

void Passive_Stack::StartStackDecay() {
    if (!_canStackDecay || _isDecaying) return;
    _isDecaying = true;
    _stackDecayTimer = _stackDecayInterval;
}

void Passive_Stack::StopStackDecay() {
    _isDecaying = false;
    _stackDecayTimer = 0;
}

void Passive_Stack::TemporaryMaxStax(float duration) {
    // An older hold left running would clear _isPermaMax in the middle of the new one.
    _hold.Stop();
    _hold = Start(PermanentMaxStack(duration));
}

void Passive_Stack::SetStatusData() {
    Passive::SetStatusData();
    if (_currentLevel > 0) _statusEffect->SetStatusValue(LevelValue());
}

void Passive_Stack::StackDecayHandler() {
    if (!_isDecaying) return;
    if (_currentStack <= 0) {
        _stackDecayTimer = 0;
    } else if (_stackDecayTimer > 0) {
        _stackDecayTimer -= Time::Delta();
    } else {
        AddStack(-_stackDecayedPerInterval);
        _stackDecayTimer = _stackDecayInterval;
    }
}

Routine Passive_Stack::PermanentMaxStack(float duration) {
    StopStackDecay();
    _isPermaMax = true;
    for (float left = duration; left > 0; left -= Time::Delta()) {
        co_await EndOfFrame();
        AddStack(_maxStack);
        StopStackDecay();
    }
    _isPermaMax = false;
}

}  // namespace tt
