/*
 * Raises an event at each interval and, for the area kind, spreads the effect from that beat, at
 * once or after a delay. Visualizers listen to the event while they are enabled and react to the
 * beat, not to the effect.
 */
#include "skills/passives/passive_pulse.h"

#include "characters/units/status/character_status_effect.h"
#include "core/targeting/hit_box.h"
#include "core/utils/object_utils.h"
#include "engine/render/particle_emitter.h"
#include "services/audio/animation_audio.h"
#include "skills/defaults.h"
#include "skills/timing.h"

namespace tt {

TT_REGISTER(Passive_Pulse)
TT_REGISTER(Passive_Pulse_OnArea)
TT_REGISTER(PassiveVisualizer_Pulse)
TT_REGISTER(PassiveVisualizer_Pulse_Particle)

void Passive_Pulse::OnEnable() {
    Passive::OnEnable();
    // No part of an interval carries over from before a disable.
    _pulseTimer = 0;
}

void Passive_Pulse::PulseTimerHandler() {
    if (HasElapsed(_pulseTimer, _pulseInterval)) TickPulse();
}

void Passive_Pulse_OnArea::Check(Problems& problems) const {
    problems.Require(Defaults::IsHere(*this, _affectedArea), "needs a HitBox or an affectedArea");
}

void Passive_Pulse_OnArea::OnCreate() {
    Passive_Pulse::OnCreate();
    Defaults::Near(*this, _unitBase);
    Defaults::Here(*this, _affectedArea);
}

void Passive_Pulse_OnArea::TickPulse() {
    Passive_Pulse::TickPulse();
    if (animationAudio) animationAudio->PlaySFX("Passive");
    if (_passiveDelayDuration > 0) {
        // The area is searched when the delay ends, so the fighters who stand in it then get the
        // effect, not those who stood there at the beat.
        Start(DelayUtils::Delay(_passiveDelayDuration, [this] { PulseAction(); }));
    } else {
        PulseAction();
    }
}

void Passive_Pulse_OnArea::PulseAction() {
    Spread(*this, *_affectedArea, _isAppliedToSelf ? nullptr : _selfCharacterStatusEffect);
}

void PassiveVisualizer_Pulse::OnCreate() { Defaults::Near(*this, _pulsePassive); }

void PassiveVisualizer_Pulse::OnEnable() {
    // PulseTickedHandler is virtual, so a derived class's override runs on the beat.
    if (_pulsePassive) _pulsePassive->PulseTicked.Add(this, &PassiveVisualizer_Pulse::PulseTickedHandler);
}

void PassiveVisualizer_Pulse::OnDisable() {
    // Keeps a later OnEnable from adding a second handler.
    if (_pulsePassive) _pulsePassive->PulseTicked.RemoveAllOf(this);
}

void PassiveVisualizer_Pulse_Particle::OnCreate() {
    PassiveVisualizer_Pulse::OnCreate();
    Defaults::Here(*this, _indicatorParticle);
}

void PassiveVisualizer_Pulse_Particle::PulseTickedHandler() { _indicatorParticle->Play(); }

}  // namespace tt
