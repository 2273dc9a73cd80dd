#pragma once

#include "skills/passives/passive.h"
#include "skills/passives/passive_area.h"

namespace tt {

class AnimationAudio;
class ParticleEmitter;

/// Beats at a fixed interval.
class Passive_Pulse : public Passive {
public:
    using PassivePulseEvent = Event<>;

    PassivePulseEvent PulseTicked;

protected:
    void OnEnable() override;
    void OnFrame() override { PulseTimerHandler(); }
    virtual void PulseTimerHandler();
    virtual void TickPulse() { PulseTicked.Raise(); }

private:
    float _pulseInterval = 5;  ///< Seconds.
    float _pulseTimer = 0;

    TT_DESCRIBE(Passive_Pulse, Passive, _pulseInterval, PulseTicked)
};

/// Gives its effect to the fighters in an area on every beat.
class Passive_Pulse_OnArea : public Passive_Pulse, public PassiveArea {
public:
    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    void OnStart() override { TakeOwnersSide(); }
    void TickPulse() override;
    virtual void PulseAction();

private:
    Ref<HitBox> _affectedArea;
    bool _isAppliedToSelf = false;
    float _passiveDelayDuration = 0;     ///< Seconds of game time from the beat to the effect.
    Ref<AnimationAudio> animationAudio;  ///< If set, it plays "Passive" on the beat.

    TT_DESCRIBE(Passive_Pulse_OnArea, Passive_Pulse, _unitBase, _affectedArea, _isapplyToSameFaction, _isAppliedToSelf,
                _passiveDelayDuration, animationAudio, isUsingTag, targetTagOption, targetFactionOption)
};

class PassiveVisualizer_Pulse : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void PulseTickedHandler() {}

private:
    Ref<Passive_Pulse> _pulsePassive;

    TT_DESCRIBE(PassiveVisualizer_Pulse, Component, _pulsePassive)
};

/// Plays particles on every beat.
class PassiveVisualizer_Pulse_Particle : public PassiveVisualizer_Pulse {
protected:
    void OnCreate() override;
    void PulseTickedHandler() override;

private:
    Ref<ParticleEmitter> _indicatorParticle;

    TT_DESCRIBE(PassiveVisualizer_Pulse_Particle, PassiveVisualizer_Pulse, _indicatorParticle)
};

}  // namespace tt
