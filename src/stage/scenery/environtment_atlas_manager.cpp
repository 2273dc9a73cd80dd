/*
 * Looks a sprite name up in the atlas of the chosen arena, and checks that the atlases all hold
 * the same names.
 */
#include "stage/scenery/environtment_atlas_manager.h"

#include "data/state/character_selection.h"

#include <string>

namespace tt {

TT_REGISTER(EnvirontmentAtlasManager)

Sprite EnvirontmentAtlasManager::GetEnvirontmentSprite(std::string_view spriteName) const {
    constexpr std::string_view kCopySuffix = "(Clone)";
    std::string name(spriteName);
    // Searches again after each removal, so a copy of a copy is handled too: "wall(Clone)(Clone)"
    // becomes "wall".
    for (std::size_t at = 0; (at = name.find(kCopySuffix)) != std::string::npos;) name.erase(at, kCopySuffix.size());

    const auto arena = static_cast<std::size_t>(CharacterSelection::Instance()->ArenaSelected());
    const Sprite sprite = _environtmentAtlas.at(arena).Find(name);
    if (!sprite) Log::Error("SpriteNull: {}", spriteName);
    return sprite;
}

void EnvirontmentAtlasManager::Check(Problems& problems) const {
    for (const Atlas& atlas : _environtmentAtlas) {
        problems.Require(static_cast<bool>(atlas), "needs an atlas for each arena");
        // Names are taken from each atlas in turn, so one that only a single arena has is reported
        // too.
        for (const std::string& name : atlas.SpriteNames()) {
            const auto hasIt = [&](const Atlas& other) { return static_cast<bool>(other.Find(name)); };
            problems.Require(std::ranges::all_of(_environtmentAtlas, hasIt), "not every arena has '{}'", name);
        }
    }
}

}  // namespace tt
