/*
 * Runs the requests for the time scale frame by frame: it merges the new ones, advances them by
 * unscaled time, writes the rate of the one in force and drops the finished ones.
 */
#include "match/time/time_controller.h"

namespace tt {

TT_REGISTER(TimeController)

void TimeController::SetIsTimeStopped(bool stopped) {
    _isTimeStopped = stopped;
    // Resuming sets 1 even if a request is in force; the next OnFrame puts that request's rate
    // back.
    Time::SetScale(stopped ? 0 : 1);
}

void TimeController::AlterTime(std::string_view timeAlterCode, float alteredTimeRate, float timeAlteredDuration,
                               TimeAlterPriority priority, float startLerpDuration, float endLerpDuration,
                               bool isPermanent) {
    _timeAlterDatas.Add({timeAlterCode, alteredTimeRate, timeAlteredDuration, priority, startLerpDuration,
                         endLerpDuration, isPermanent});
}

void TimeController::EndTimeAlter(std::string_view timeAlterCode) {
    _timeAlterDatas.End(timeAlterCode, &TimeAlterData::TimeAlterCode, &TimeAlterData::EndTimeAlter);
    // Applying a rate during a stop would overwrite the scale of 0.
    if (!_isTimeStopped) ApplyTimeScale();
}

void TimeController::OnFrame() {
    if (_isTimeStopped) return;
    _timeAlterDatas.Merge();
    _timeAlterDatas.Tick(Time::UnscaledDelta());
    ApplyTimeScale();
    // Comes after ApplyTimeScale, so a request that finishes in this frame still sets its last
    // rate.
    _timeAlterDatas.RemoveDone();
}

void TimeController::ApplyTimeScale() const {
    const TimeAlterData* request = _timeAlterDatas.InForce();
    Time::SetScale(request ? request->CurrentTimeRate() : 1);
}

}  // namespace tt
