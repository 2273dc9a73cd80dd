/*
 * Turns a request's timer into a phase and a weight between 0 and 1.
 */
#include "match/time/priority_request.h"

namespace tt {

// Phases are stored as end times: durations 1, 2 and 1 end at 1, 3 and 4.
RequestTimeline::RequestTimeline(float startLerpDuration, float holdDuration, float endLerpDuration, bool isPermanent)
    : _phase1Duration(startLerpDuration),
      _phase2Duration(_phase1Duration + holdDuration),
      _phase3Duration(_phase2Duration + endLerpDuration),
      _isPermanent(isPermanent) {}

void RequestTimeline::End() {
    // CurrentPhase tests this first, so a permanent request would otherwise hold on.
    _isPermanent = false;
    _timer = _phase3Duration + 1;
}

RequestTimeline::Phase RequestTimeline::CurrentPhase() const {
    if (_isPermanent) return Phase::Holding;
    if (_timer < _phase1Duration) return Phase::EasingIn;
    if (_timer < _phase2Duration) return Phase::Holding;
    return _timer < _phase3Duration ? Phase::EasingOut : Phase::Over;
}

float RequestTimeline::Weight() const {
    switch (CurrentPhase()) {
        case Phase::EasingIn: return _timer / _phase1Duration;
        case Phase::Holding: return 1;
        // At 3.5 of those 4 the weight is 0.5. A phase of zero length is never current, so neither
        // division meets a zero.
        case Phase::EasingOut: return (_phase3Duration - _timer) / (_phase3Duration - _phase2Duration);
        case Phase::Over: break;
    }
    return 0;
}

}  // namespace tt
