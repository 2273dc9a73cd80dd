#pragma once

#include <vector>

#include "core/game_types.h"
#include "core/singleton.h"
#include "engine/core.h"

namespace tt {

class Canvas;
class HUD_HpBar;
class HUD_Name;
class OutScreenIndicator;
class PlayerIndicator;
class TargetLockIndicator;
class UnitBase;
struct Hit;

struct UIToShownByScreenType {
    ScreenType screenType = ScreenType::LandscapeNormal;
    std::vector<Ref<Object>> obj;  ///< The second holds the controls, and stays hidden when nobody plays.

    TT_RECORD(UIToShownByScreenType, screenType, obj)
};

/// The overlay of a match: follows who registers, and drives both sides' health panels, name tags and markers.
class HUD_Arena : public SceneSingleton<HUD_Arena> {
public:
    Ref<Object> canvasMain;
    Ref<OutScreenIndicator> indicators;
    std::vector<Ref<HUD_HpBar>> playerHpBar;
    std::vector<Ref<HUD_HpBar>> enemyHpBar;

    /// Where units put their health bars. Its units are those of the world.
    Ref<Canvas> WorldCanvas() const { return worldCanvas; }

    void Check(Problems& problems) const override;

protected:
    void OnSingletonCreate() override;
    void OnFrame() override;

private:
    void ShowLayout(ScreenType screenType);
    void OnFirstPlayer(Ref<Object> fighter);
    void OnSecondPlayer(Ref<Object> fighter);
    void BindMarkers(Ref<Object> fighter, int player);
    void OnEnemyBoss(Ref<Object> fighter);
    void OnEnemyBuilding(Ref<Object> building);
    void WatchEnemyDamage(Ref<UnitBase> unit);
    void OnEnemyDamaged(Ref<UnitBase> unit, float amount);
    void OnEnemyHealed();
    void ShowBuilding();
    void ShowBoss(HUD_HpBar& panel);
    void OnDuoBossDied();
    Routine SwapBoss();

    Ref<Canvas> worldCanvas;
    std::vector<Ref<TargetLockIndicator>> targetLock;  ///< By player.
    std::vector<Ref<PlayerIndicator>> playerIndicator;
    std::vector<UIToShownByScreenType> uiToShownByType;
    std::vector<Ref<HUD_Name>> playerName;
    std::vector<Ref<HUD_Name>> enemyName;

    Ref<UnitBase> firstPlayerUnitBase;
    std::vector<Ref<UnitBase>> enemyBosUnitBase;  ///< The first feeds the enemy panels.
    std::vector<Ref<UnitBase>> enemyMobUnitBase;  ///< In a duo duel, those next in line.
    std::vector<Ref<UnitBase>> enemyBuildingItem;

    TT_DESCRIBE(HUD_Arena, Component, canvasMain, worldCanvas, targetLock, playerIndicator, indicators, uiToShownByType,
                playerHpBar, enemyHpBar, playerName, enemyName)
};

}  // namespace tt
