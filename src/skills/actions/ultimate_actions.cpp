/*
 * Puts a fighter into its ultimate and takes it out again. FlagUltimate writes the fighter's
 * flags, while Highlight handles the animator, the visual, the cameras and the pause;
 * Action_UltimateEnabler does both. Each half has its own test for whether there is anything to
 * end.
 */
#include "skills/actions/ultimate_actions.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/presentation/character_visual.h"
#include "characters/units/stats.h"
#include "engine/animation/animator.h"
#include "match/camera/camera_requests.h"
#include "match/camera/multiple_camera.h"
#include "match/pause_manager.h"
#include "skills/defaults.h"

namespace tt {

TT_REGISTER(Action_UltimateGap)
TT_REGISTER(UltimateMoment)
TT_REGISTER(Action_UltimateHighlight)
TT_REGISTER(Action_UltimateEnabler)

namespace {

constexpr std::string_view kCameraRequest = "Ultimate";
constexpr float kUntilEnded = 99;

void FlagUltimate(CharacterMainController& fighter, bool isOn) {
    Stats& stats = *fighter.stats;
    stats.flagUltimate = isOn;
    stats.isUltimateGap = isOn;
    stats.isUltimate = isOn;
    stats.SetIsUsingSkill(isOn);
    stats.SetFlagSkillActive(isOn);
    // The attack count and the hit mark are cleared at the end as well as at the beginning.
    stats.atkCounter = 0;
    fighter.unitBase->isHitted = false;
}

}  // namespace

void Action_UltimateGap::Execute() {
    if (_isOnUltimate || _mainController->stats->isUltimateGap) FlagUltimate(*_mainController, _isOnUltimate);
}

void Action_UltimateGap::OnCreate() { Defaults::Near(*this, _mainController); }

void UltimateMoment::OnCreate() {
    Defaults::Near(*this, _mainController);
    Defaults::BodyAnimator(*this, _animator);
    // The view point is read through _mainController, so that must be filled first.
    if (!_skillUCameraFollow) _skillUCameraFollow = _mainController->Get<UnitBase>()->viewPoint;
    Defaults::Unit(*this, _skillUCameraFollow);
}

void UltimateMoment::Highlight(bool isOn) {
    // The animator's unscaled mode is the record that the moment is on. One action object can
    // therefore begin it and another end it, and a second ending stops here.
    if (!isOn && !_animator->IsUnscaled()) return;

    _animator->SetUnscaled(isOn);
    if (isOn) {
        _mainController->charVisual->StartPrioritizeVisual();
    } else {
        _mainController->charVisual->EndPrioritizeVisual();
    }
    if (const Ref<MultipleCamera> cameras = MultipleCamera::Instance()) {
        if (isOn) {
            // The request is to last until the ending call below, which finds it by the same name,
            // kCameraRequest.
            cameras->AlterCameraFollowObjectToAll(kCameraRequest, _skillUCameraFollow, kUntilEnded,
                                                  CameraAlterPriority::High, 0, 0, true);
        } else {
            cameras->EndAlterCameraFollowToAll(kCameraRequest, true);
        }
        cameras->CameraLockOnUlt(isOn);
    }
    if (const Ref<PauseManager> pause = PauseManager::Instance()) pause->SetIsGamePaused(isOn);
}

void Action_UltimateEnabler::Execute() {
    // FlagUltimate lowers isUltimateGap, so a repeated ending fails this test and leaves
    // isFullInvulnerable as it is.
    if (_isEnablingUltimate || _mainController->stats->isUltimateGap) {
        FlagUltimate(*_mainController, _isEnablingUltimate);
        _mainController->unitBase->isFullInvulnerable = _isEnablingUltimate;
    }
    // Stands outside the test above because Highlight makes its own, on the animator and not on
    // the flags.
    Highlight(_isEnablingUltimate);
}

}  // namespace tt
