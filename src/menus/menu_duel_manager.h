#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/core.h"

namespace tt {

class UnitBase;

/// The endless duel behind the main menu, between the fighters that the two sides last chose.
class MenuDuelManager : public SceneSingleton<MenuDuelManager> {
public:
    bool AlreadySpawned() const { return alreadySpawned; }
    void SetAlreadySpawned(bool spawned) { alreadySpawned = spawned; }

    void SpawnCharacters();
    void DestroySpawnedCharacters();
    // After that many seconds of game time.
    void SpawnCharactersAfter(float delayTime);
    void DestroySpawnedCharactersAfter(float delayTime);
    /// Starts the duel if the main menu is wanted, and otherwise hides its area.
    void CheckSpawnCharacters();

    void Check(Problems& problems) const override;

protected:
    void OnSingletonCreate() override;

private:
    Ref<Object> Spawn(bool isHero);
    void JoinSide(Ref<Object> fighter, bool isHero);
    void TakeAwayMatchParts(Ref<Object> fighter);
    Routine MakeImmortal(Ref<UnitBase> unit);

    Ref<Object> healPrefab;                       ///< Carries a PassiveRegenHP.
    std::vector<Ref<Object>> duelSpawnPositions;  ///< The player side's, then the enemy side's.
    Ref<Object> duelArea;
    std::vector<Ref<Object>> activeChars;
    std::string disabledOnUiTag = "DisableOnUi";
    bool alreadySpawned = false;

    TT_DESCRIBE(MenuDuelManager, Component, healPrefab, duelSpawnPositions, duelArea, disabledOnUiTag,
                SpawnCharactersAfter, DestroySpawnedCharactersAfter, CheckSpawnCharacters)
};

}  // namespace tt
