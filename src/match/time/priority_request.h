#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"

namespace tt {

BOOST_DEFINE_ENUM_CLASS(TimeAlterPriority, Low, Med, High, Absolute)
BOOST_DEFINE_ENUM_CLASS(CameraAlterPriority, Low, Med, High, Absolute)

/// The life of a wish to change the time scale or a camera: it eases in, holds and eases out, or holds until ended.
class RequestTimeline {
public:
    enum class Phase { EasingIn, Holding, EasingOut, Over };

    RequestTimeline(float startLerpDuration, float holdDuration, float endLerpDuration, bool isPermanent);

    void Advance(float seconds) { _timer += seconds; }
    void End();

    Phase CurrentPhase() const;
    /// 0 at the initial value and 1 at the target.
    float Weight() const;
    bool IsDone() const { return CurrentPhase() == Phase::Over; }

private:
    // Seconds from the start to the end of each phase.
    float _phase1Duration;
    float _phase2Duration;
    float _phase3Duration;
    bool _isPermanent;
    float _timer = 0;
};

/// The requests for one value. New ones wait for the next Merge; the live one of highest priority is in force, and
/// among equals the oldest.
template <class Request>
class RequestList {
public:
    void Add(Request request) { _queued.push_back(std::move(request)); }

    void Merge() {
        if (_queued.empty()) return;
        std::ranges::move(_queued, std::back_inserter(_live));
        _queued.clear();
        std::ranges::stable_sort(_live, std::ranges::greater{}, &Request::Priority);
    }

    void Tick(float seconds) {
        for (Request& request : _live) request.Tick(seconds);
    }

    /// Also drops those still waiting, or a permanent request ended in the frame that made it would hold for ever.
    void End(std::string_view code, const std::string& (Request::*codeOf)() const, void (Request::*end)()) {
        std::erase_if(_queued, [&](const Request& request) { return (request.*codeOf)() == code; });
        for (Request& request : _live) {
            if ((request.*codeOf)() == code) (request.*end)();
        }
    }

    void RemoveDone() {
        std::erase_if(_live, [](const Request& request) { return request.IsDone(); });
    }

    /// Null when there is none.
    const Request* InForce() const { return _live.empty() ? nullptr : &_live.front(); }

private:
    std::vector<Request> _live;
    std::vector<Request> _queued;
};

}  // namespace tt
