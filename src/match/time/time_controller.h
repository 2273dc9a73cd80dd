#pragma once

#include "core/singleton.h"
#include "engine/core.h"
#include "match/time/time_alter_data.h"

namespace tt {

/// Owns the time scale of a match. Requests run on real time, so one that stops the game still runs out.
class TimeController : public SceneSingleton<TimeController> {
public:
    /// While set, the time scale is 0 and every request stands still.
    bool IsTimeStopped() const { return _isTimeStopped; }
    void SetIsTimeStopped(bool stopped);

    /// Takes effect with the next frame.
    void AlterTime(std::string_view timeAlterCode, float alteredTimeRate, float timeAlteredDuration,
                   TimeAlterPriority priority, float startLerpDuration, float endLerpDuration, bool isPermanent);
    void EndTimeAlter(std::string_view timeAlterCode);

protected:
    void OnFrame() override;

private:
    void ApplyTimeScale() const;

    RequestList<TimeAlterData> _timeAlterDatas;
    bool _isTimeStopped = false;

    TT_DESCRIBE(TimeController, Component)
};

}  // namespace tt
