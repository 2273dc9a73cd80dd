/*
 * Eases a unit's fit level towards a target in unscaled time and picks its hit sound by that
 * target.
 */
#include "characters/units/unit_fitness.h"

#include "services/audio/character_audio.h"

namespace tt {

TT_REGISTER(UnitFitness)

void UnitFitness::SetFitLevel(float fitLevel) {
    _transition.Stop();
    // The new ease starts from the previous target, even if the last one was cut short before it
    // got there.
    _currentFitLevel = std::exchange(_fitLevel, fitLevel);
    _transition = Start(EaseToFitLevel());
}

Routine UnitFitness::EaseToFitLevel() {
    const float from = _currentFitLevel;
    for (float elapsed = 0; elapsed < _fitLevelTransitionDuration; elapsed += Time::UnscaledDelta()) {
        _currentFitLevel = Lerp(from, _fitLevel, elapsed / _fitLevelTransitionDuration);
        co_await NextFrame();
    }
    _currentFitLevel = _fitLevel;
}

void UnitFitness::TriggerUnitHitted() const {
    if (!_characterAudio) return;
    _characterAudio->PlayRandomPitch(_isUsingFitLevel && _fitLevel > 0.5f ? _fitHittedAudio : _normalHittedAudio);
}

}  // namespace tt
