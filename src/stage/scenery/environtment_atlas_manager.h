#pragma once

#include "core/game_types.h"
#include "core/singleton.h"
#include "engine/render/sprite.h"

#include <array>
#include <string_view>

namespace tt {

/// One value for each arena, in the order of BGArena.
template <class T>
using PerArena = std::array<T, kEnumCount<BGArena>>;

/// Hands out scenery sprites in the chosen arena's version.
class EnvirontmentAtlasManager : public AppSingleton<EnvirontmentAtlasManager> {
public:
    /// Empty, and logged, when that arena lacks the sprite.
    Sprite GetEnvirontmentSprite(std::string_view spriteName) const;

    void Check(Problems& problems) const override;

protected:
    void Initialize() override {}

private:
    PerArena<Atlas> _environtmentAtlas;

    TT_DESCRIBE(EnvirontmentAtlasManager, Component, _environtmentAtlas)
};

}  // namespace tt
