#pragma once

#include <vector>

#include "engine/core.h"
#include "engine/render/sprite.h"

namespace tt {

class GameObjective;
class UI_SpecifiedUnitInfo;

/// A list within a UI_PanelObjective with the health of each unit, or whole army, that an objective is about.
class UI_ObjectiveSpecifiedUnitInfo : public Component {
public:
    virtual void AddSpecifiedUnit(Ref<Object> unit);
    void AddWarForces(Ref<GameObjective> objective, bool isWin);
    /// Makes room for one more entry.
    void ChangeSize();

protected:
    void OnStart() override;
    Ref<UI_SpecifiedUnitInfo> CreateEntry();

private:
    void OnFighterDied();
    void OnStructureDestroyed();

    Ref<Object> specifiefUnitInfoPrefab;
    Sprite spriteGroupForces;
    Color colorGroupForcesColor;

    std::vector<Ref<Object>> specifiedUnits;

    TT_DESCRIBE(UI_ObjectiveSpecifiedUnitInfo, Component, specifiefUnitInfoPrefab, spriteGroupForces,
                colorGroupForcesColor, AddSpecifiedUnit)
};

/// The list of those to protect, which shows each of them twice.
class UI_ObjectiveSpecifiedUnitProtect : public UI_ObjectiveSpecifiedUnitInfo {
public:
    /// The one created last.
    static Ref<UI_ObjectiveSpecifiedUnitProtect> Instance();

    void AddSpecifiedUnit(Ref<Object> unit) override;

protected:
    void OnCreate() override;

    TT_DESCRIBE(UI_ObjectiveSpecifiedUnitProtect, UI_ObjectiveSpecifiedUnitInfo)
};

}  // namespace tt
