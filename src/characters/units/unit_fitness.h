#pragma once

#include "engine/core.h"

#include <string>

namespace tt {

class Character_Audio;

/// How fit a unit looks and sounds, from 0 to 1. It is 1 while its armour is up.
class UnitFitness : public Component {
public:
    void InitiateFitLevel() { _fitLevel = _currentFitLevel = 1; }
    /// Eases there in real time.
    void SetFitLevel(float fitLevel);
    float CurrentFitLevel() const { return _isUsingTemporartyFitLevel ? _temporaryFitLevel : _currentFitLevel; }
    bool IsUsingFitLevel() const { return _isUsingFitLevel; }
    void SetIsUsingFit(bool isUsing) { _isUsingFitLevel = isUsing; }
    void TriggerUnitHitted() const;

private:
    Routine EaseToFitLevel();

    bool _isUsingFitLevel = false;
    float _fitLevel = 1;
    float _currentFitLevel = 1;
    float _temporaryFitLevel = 1;
    bool _isUsingTemporartyFitLevel = false;
    float _fitLevelTransitionDuration = 0.3f;
    Ref<Character_Audio> _characterAudio;
    std::string _normalHittedAudio = "Hitted";
    std::string _fitHittedAudio = "Hitted";
    RoutineHandle _transition;

    TT_DESCRIBE(UnitFitness, Component, _temporaryFitLevel, _isUsingTemporartyFitLevel, _fitLevelTransitionDuration,
                _characterAudio, _normalHittedAudio, _fitHittedAudio)
};

}  // namespace tt
