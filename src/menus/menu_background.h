#pragma once

#include <vector>

#include "core/game_types.h"
#include "engine/core.h"

namespace tt {

class UI_VersusArenaSelect;

/// Gives its camera the background colour of the chosen arena.
class CameraBackground : public Component {
public:
    void Check(Problems& problems) const override;

protected:
    void OnStart() override;

private:
    void ShowArena(BGArena arena);

    std::vector<Color> _backgroundColors;  ///< By arena.

    TT_DESCRIBE(CameraBackground, Component, _backgroundColors)
};

/// Shows one of several backdrops behind the menus: at first that of the chosen arena.
class MenuBackground : public Component {
public:
    /// With this few backdrops or fewer, this index stands for any one of them.
    static constexpr int kRandomArena = 8;

    void Activate(int indexArena);
    const std::vector<Ref<Object>>& GetArenas() const { return arenas; }

protected:
    void OnStart() override;

private:
    void OnArenaChange(int indexArena, int indexStage);

    bool isBGMenuOnly = false;              ///< Pays no heed to the versus arena chooser.
    Ref<UI_VersusArenaSelect> arenaSelect;  ///< Its choices are in the order of `arenas`.
    std::vector<Ref<Object>> arenas;

    TT_DESCRIBE(MenuBackground, Component, isBGMenuOnly, arenaSelect, arenas, Activate)
};

}  // namespace tt
