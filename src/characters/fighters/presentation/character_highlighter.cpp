/*
 * Turns a broken stagger shield or a death into slowed time and a camera move. Each of the two
 * calls HighlightCharacter with its own code, data and priorities, which then asks the time
 * controller for the slowdown and the cameras for a follow and a zoom. The shield's event is
 * listened to only while the component is enabled; a death is reported by a call to CharacterDead.
 */
#include "characters/fighters/presentation/character_highlighter.h"

#include "characters/units/armour/stagger_shield_visual.h"
#include "match/camera/multiple_camera.h"
#include "match/time/time_controller.h"

namespace tt {

TT_REGISTER(CharacterHighlighter)

void CharacterHighlighter::OnEnable() {
    if (!_staggerShieldVisual) return;
    _staggerShieldVisual->OnVisualDestroyed.Add(this, &CharacterHighlighter::StaggerShieldDestroyed);
}

void CharacterHighlighter::OnDisable() {
    if (_staggerShieldVisual) _staggerShieldVisual->OnVisualDestroyed.RemoveAllOf(this);
}

void CharacterHighlighter::StaggerShieldDestroyed() {
    // Only the shield highlight depends on visibility and on its switch; CharacterDead goes
    // straight to the highlight.
    if (!_canBehighlighted || !_isStaggerShieldDestroyedHighlighted) return;
    HighlightCharacter("StaggerShield", _staggerShieldDestroyedHighlightedData, TimeAlterPriority::Med,
                       CameraAlterPriority::Med);
}

void CharacterHighlighter::CharacterDead() {
    HighlightCharacter("CharacterDead", _deathHighlightedData, TimeAlterPriority::High, CameraAlterPriority::High);
}

void CharacterHighlighter::HighlightCharacter(std::string_view code, const HighlightedData& data,
                                              TimeAlterPriority timePriority,
                                              CameraAlterPriority cameraPriority) const {
    // Time and cameras are handled apart, so a scene without a time controller still gets the
    // camera move.
    if (const Ref<TimeController> time = TimeController::Instance()) {
        const HighlighDurationData& slow = data.TimeAlterDurationData();
        time->AlterTime(code, data.TimeAlterRate(), slow.AlterDuration(), timePriority, slow.AlterStartLerpDuration(),
                        slow.AlterEndLerpDuration(), false);
    }
    const Ref<MultipleCamera> cameras = MultipleCamera::Instance();
    if (!cameras) return;
    const HighlighDurationData& follow = data.CameraFollowDurationData();
    cameras->AlterCameraFollowObjectToAll(code, _viewAnchorPoint ? _viewAnchorPoint : Owner(), follow.AlterDuration(),
                                          cameraPriority, follow.AlterStartLerpDuration(),
                                          follow.AlterEndLerpDuration(), false);
    // The zoom has durations of its own, so it may end before or after the follow although both
    // carry the same code.
    const HighlighDurationData& zoom = data.CameraZoomDurationData();
    cameras->AlterCameraZoomToAll(code, data.CameraScaleTarget(), zoom.AlterDuration(), cameraPriority,
                                  zoom.AlterStartLerpDuration(), zoom.AlterEndLerpDuration(), false);
}

}  // namespace tt
