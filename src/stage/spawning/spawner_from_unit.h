#pragma once

#include "core/brings_on.h"
#include "engine/core.h"

#include <vector>

namespace tt {

class CharacterMainController;

/// Lets a fighter release a brood while it lives. The brood dies with it.
class Spawner_FromUnit : public Component, public BringsOn {
public:
    void AddBroughtOn(std::vector<Ref<Object>>& templates) const override {
        templates.insert(templates.end(), {_unitToSpawnPrefabs, _fxSpawn});
    }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    bool MayRelease() const;
    void ReleaseChild();
    void KillChildren();

    float _spawnInterval = 5;
    Ref<Object> _unitToSpawnPrefabs;
    int _maxSpawnCount = 6;  ///< In the fighter's whole life.
    int _maxLimitActiveSpawnnedUnit = 2;
    Ref<Object> _fxSpawn;

    Ref<CharacterMainController> _mainController;
    float _currentSpawnInterval = 0;
    int _spawnCount = 0;
    std::vector<Ref<Object>> _spawnnedUnits;

    TT_DESCRIBE(Spawner_FromUnit, Component, _spawnInterval, _unitToSpawnPrefabs, _maxSpawnCount,
                _maxLimitActiveSpawnnedUnit, _fxSpawn)
};

}  // namespace tt
