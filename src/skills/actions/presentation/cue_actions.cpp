/*
 * Fires cues for sound, animation and effects. The two effect actions look up their display at
 * each Execute and do nothing when there is none. They hand it the effect by name, after PoolName
 * has stocked the template.
 */
#include "skills/actions/presentation/cue_actions.h"

#include "core/effect_pooler.h"
#include "core/utils/object_utils.h"
#include "engine/animation/animator.h"
#include "match/camera/background_controller.h"
#include "match/hud/screen/hud_effect_screen_unit.h"
#include "services/audio/animation_audio.h"
#include "skills/defaults.h"

namespace tt {

TT_REGISTER(Action_AnimationAudio)
TT_REGISTER(Action_TriggerAnimation)
TT_REGISTER(Action_BackgroundEffect)
TT_REGISTER(Action_ScreenEffect)

namespace {

/// The name by which the scene's pool knows the template from now on.
const std::string& PoolName(Ref<Object> effect) {
    // Stocking comes before the name is handed out, because the display gets nothing but that name
    // to find the effect by. Without a pool the name is returned all the same.
    if (const Ref<EffectPooler> pool = EffectPooler::Instance()) pool->Stock(effect);
    return effect->Name();
}

}  // namespace

void Action_AnimationAudio::Execute() {
    // The lambda reads audioPlay when the delay ends, not when Execute runs.
    Start(DelayUtils::Delay(delay, [this] { animationAudio->PlaySFX(audioPlay); }));
}

void Action_AnimationAudio::OnCreate() { Defaults::Near(*this, animationAudio); }

void Action_TriggerAnimation::Execute() { _animator->SetTrigger(_triggerName); }

void Action_TriggerAnimation::OnCreate() { Defaults::BodyAnimator(*this, _animator); }

void Action_BackgroundEffect::Execute() {
    // PoolName is called inside this check, so without a backdrop nothing is stocked either.
    if (const Ref<BackgroundController> backdrop = BackgroundController::Instance()) {
        backdrop->ActivateEffect(PoolName(_effectObject), _backgroundIndex, _effectDuration);
    }
}

void Action_ScreenEffect::Execute() {
    if (const Ref<HUD_EffectScreenUnit> screen = HUD_EffectScreenUnit::Instance()) {
        screen->ActivatedEffect(PoolName(_effectObject), _effectDuration, _effectColor);
    }
}

}  // namespace tt
