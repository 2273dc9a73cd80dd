/*
 * Turns a request's progress along its timeline into the time scale that it asks for at the
 * moment.
 */
#include "match/time/time_alter_data.h"

#include "engine/math/math.h"

namespace tt {

TimeAlterData::TimeAlterData(std::string_view code, float alteredTimeRate, float timeAlteredDuration,
                             TimeAlterPriority priority, float startLerpDuration, float endLerpDuration,
                             bool isPermanent)
    : _timeAlterCode(code),
      _alteredTimeRate(alteredTimeRate),
      _timeAlterPriority(priority),
      _timeline(startLerpDuration, timeAlteredDuration, endLerpDuration, isPermanent) {}

void TimeAlterData::Tick(float deltaTime) {
    _timeline.Advance(deltaTime);
    // The blend starts from the normal rate: a target of 0.2 at weight 0.5 gives 0.6.
    _currentTimeRate = Lerp(1.0f, _alteredTimeRate, _timeline.Weight());
}

void TimeAlterData::EndTimeAlter() {
    _timeline.End();
    // TimeController applies the scale right after ending a request, with no Tick between, so the
    // old rate must go here.
    _currentTimeRate = 1;
}

}  // namespace tt
