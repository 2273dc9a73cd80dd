#pragma once

#include <vector>

#include "core/game_types.h"
#include "engine/core.h"

namespace tt {

class Canvas;
class Rect;
class UI_VersusArenaSelect;

/// The box of one versus stage, which stands out while that stage is chosen.
class ArenaSelectionBox : public Component {
public:
    void Selected() { ShowSelected(true); }
    void UnSelected() { ShowSelected(false); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnArenaChange(int indexArena, int indexStage);
    void ShowSelected(bool selected);

    int arenaIndex = 0;
    int stageIndex = 0;
    Ref<UI_VersusArenaSelect> arenaSelect;
    Ref<Canvas> canvas;  ///< Lifts the chosen box above its neighbours.
    Ref<Object> highlightSelectedEffect;
    bool isSelected = false;

    TT_DESCRIBE(ArenaSelectionBox, Component, arenaIndex, stageIndex, arenaSelect, canvas, highlightSelectedEffect)
};

/// Shows one object for the chosen arena.
class MenuArenaSelectionPreview : public Component {
public:
    void Activate(int indexArena);
    void DisableAll();

    void Check(Problems& problems) const override;

protected:
    void OnStart() override;

private:
    void ShowArena(BGArena arena) { Activate(static_cast<int>(arena)); }

    std::vector<Ref<Object>> arenas;  ///< By BGArena.

    TT_DESCRIBE(MenuArenaSelectionPreview, Component, arenas, Activate, DisableAll)
};

/// Makes still scenery of the backdrops of the MenuBackground beside it, so that they can be pieces of real stages.
class MenuPreviewArenaPlatform : public Component {
public:
    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    std::vector<Ref<Component>> comp;

    TT_DESCRIBE(MenuPreviewArenaPlatform, Component)
};

/// Puts a scene object where a widget is.
class SetWorldPosBasedOnUiElement : public Component {
protected:
    void OnEnable() override;
    void OnStart() override { MoveToWidget(); }

private:
    void MoveToWidget();

    bool needUpdateOnEnable = false;
    Ref<Rect> rectRefrence;

    TT_DESCRIBE(SetWorldPosBasedOnUiElement, Component, needUpdateOnEnable, rectRefrence)
};

}  // namespace tt
