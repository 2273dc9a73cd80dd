/*
 * Holds the settings and the visibility state behind a fighter's highlights. A HighlightedData
 * record joins a time rate and a zoom target with separate durations for time, follow and zoom.
 * The component keeps one record for a broken shield and one for a death, so each can be tuned
 * without changing the other.
 */
#pragma once

#include "engine/core.h"

#include <string_view>

namespace tt {

class StaggerShieldVisual;
enum class CameraAlterPriority;
enum class TimeAlterPriority;

/// Slows time and closes in on a fighter at its great moments. It needs a renderer on its object to know whether the
/// fighter is in view.
class CharacterHighlighter : public Component {
public:
    /// Seconds of real time.
    struct HighlighDurationData {
        float AlterDuration() const { return _alterDuration; }
        float AlterStartLerpDuration() const { return _alterStartLerpDuration; }
        float AlterEndLerpDuration() const { return _alterEndLerpDuration; }

        // Real time does not stretch with the slowdown: at a rate of 0.25, a stretch of 0.6
        // seconds covers about 0.15 seconds of play, leaving the lerps aside.
        float _alterDuration = 0.6f;
        float _alterStartLerpDuration = 0.1f;
        float _alterEndLerpDuration = 0.3f;

        TT_RECORD(HighlighDurationData, _alterDuration, _alterStartLerpDuration, _alterEndLerpDuration)
    };

    struct HighlightedData {
        float TimeAlterRate() const { return _timeAlterRate; }
        const HighlighDurationData& TimeAlterDurationData() const { return _timeAlterDurationData; }
        const HighlighDurationData& CameraFollowDurationData() const { return _cameraFollowDurationData; }
        float CameraScaleTarget() const { return _cameraScaleTarget; }
        const HighlighDurationData& CameraZoomDurationData() const { return _cameraZoomDurationData; }

        float _timeAlterRate = 0.25f;
        HighlighDurationData _timeAlterDurationData;
        HighlighDurationData _cameraFollowDurationData;
        float _cameraScaleTarget = 0.8f;
        HighlighDurationData _cameraZoomDurationData;

        TT_RECORD(HighlightedData, _timeAlterRate, _timeAlterDurationData, _cameraFollowDurationData,
                  _cameraScaleTarget, _cameraZoomDurationData)
    };

    /// For the death that wins a section, in view or not.
    void CharacterDead();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The engine's visibility callbacks are the sole writers of this flag, which is why the object
    // needs a renderer.
    void OnBecameVisible() override { _canBehighlighted = true; }
    void OnBecameInvisible() override { _canBehighlighted = false; }

private:
    void StaggerShieldDestroyed();
    void HighlightCharacter(std::string_view code, const HighlightedData& data, TimeAlterPriority timePriority,
                            CameraAlterPriority cameraPriority) const;

    Ref<Object> _viewAnchorPoint;  ///< Default: this object.
    // Optional: without it nothing is subscribed, and only the death highlight remains.
    Ref<StaggerShieldVisual> _staggerShieldVisual;
    bool _isStaggerShieldDestroyedHighlighted = true;
    HighlightedData _staggerShieldDestroyedHighlightedData;
    HighlightedData _deathHighlightedData;
    // Starts off, so a shield that breaks before the fighter first comes into view is not
    // highlighted.
    bool _canBehighlighted = false;

    // The visibility flag is left out of this list, being a state of play and not a setting.
    TT_DESCRIBE(CharacterHighlighter, Component, _viewAnchorPoint, _staggerShieldVisual,
                _isStaggerShieldDestroyedHighlighted, _staggerShieldDestroyedHighlightedData, _deathHighlightedData)
};

}  // namespace tt
