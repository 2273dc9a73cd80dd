/*
 * Joins a code, a target rate and a priority to the timeline that decides how far the rate has
 * moved from 1.
 */
#pragma once

#include <string>

#include "match/time/priority_request.h"

namespace tt {

/// A request for a time scale other than 1.
class TimeAlterData {
public:
    TimeAlterData(std::string_view code, float alteredTimeRate, float timeAlteredDuration, TimeAlterPriority priority,
                  float startLerpDuration, float endLerpDuration, bool isPermanent);

    // Stays 1 until the first Tick; after that it changes in Tick and EndTimeAlter.
    float CurrentTimeRate() const { return _currentTimeRate; }
    TimeAlterPriority Priority() const { return _timeAlterPriority; }
    bool IsDone() const { return _timeline.IsDone(); }
    // EndTimeAlter in TimeController ends every request that bears the given code, so a shared
    // code ends them together.
    const std::string& TimeAlterCode() const { return _timeAlterCode; }

    void Tick(float deltaTime);
    void EndTimeAlter();

private:
    std::string _timeAlterCode;
    float _alteredTimeRate;
    TimeAlterPriority _timeAlterPriority;
    RequestTimeline _timeline;
    float _currentTimeRate = 1;
};

}  // namespace tt
