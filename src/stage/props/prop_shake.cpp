/*
 * Jitters an attached visual around its rest position until a timer runs out, then puts it back
 * once.
 */
#include "stage/props/prop_shake.h"

namespace tt {

void PropShake::Attach(Ref<Object> visual) {
    _visual = visual;
    if (visual) _rest = visual->LocalPosition();
}

void PropShake::Begin(float radius, float seconds) {
    _radius = radius;
    _secondsLeft = seconds;
}

void PropShake::Advance() {
    if (!_visual) return;
    if (_secondsLeft > 0) {
        // Each offset starts from the rest position, so the jitter never adds up to drift.
        _visual->SetLocalPosition(_rest + Random::InsideUnitCircle() * _radius);
        _secondsLeft -= Time::UnscaledDelta();
        _isDisplaced = true;
    } else if (std::exchange(_isDisplaced, false)) {
        _visual->SetLocalPosition(_rest);
    }
}

}  // namespace tt
