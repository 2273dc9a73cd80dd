#pragma once

#include "engine/render/renderer.h"

#include <vector>

namespace tt {

/// Puts the renderers of one view in drawing order, group within group. Its lists keep their memory between views.
class Sorter {
public:
    void Begin();
    void Add(Renderer& renderer) { Enlist(renderer, /*isGroup=*/false); }
    /// Has everything that was added draw itself, from back to front.
    void Draw(DrawList& list) { DrawMembers(0, list, kWhite, 0); }

private:
    struct Item {
        std::uint64_t place = 0;
        std::uint32_t age = 0;
        bool isGroup = false;
        Sortable* sortable = nullptr;
    };

    void Enlist(Sortable& sortable, bool isGroup);
    std::size_t NewList();
    void DrawMembers(std::size_t members, DrawList& list, Color tint, float flash);

    std::vector<std::vector<Item>> _lists;  ///< The first is for what is in no group.
    std::size_t _listsInUse = 0;
    std::uint64_t _pass = 0;
};

}  // namespace tt
