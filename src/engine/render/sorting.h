#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <string>
#include <string_view>

namespace tt {

class Reader;
class SortingGroup;
struct Node;

/// One of the layers that content/settings/render.yaml lists from back to front.
struct SortingLayer {
    int rank = 0;  ///< Counted from "Default".

    /// An unknown name is logged and gives the default layer.
    static SortingLayer Named(std::string_view name);
    const std::string& Name() const;

    void Read(const Node& node, Reader& reader);
    bool operator==(const SortingLayer&) const = default;
};

/// Something with a place in the drawing order: by layer, then by order, then farther (greater z) first, and then by
/// age. Within a sorting group that place counts only among the group's members.
class Sortable : public Component {
public:
    static constexpr bool kWakesFirst = true;

    SortingLayer sortingLayer;
    int order = 0;
    Color tint;       ///< Multiplies all that it draws, on top of the colours that clips and code set.
    float flash = 0;  ///< From 0 to 1: how far its sprites are washed to white.

    void SetSortingLayer(std::string_view name) { sortingLayer = SortingLayer::Named(name); }
    /// The enabled group nearest above it, or for a renderer also one on its own object.
    Ref<SortingGroup> Group();

protected:
    Sortable() = default;

    // Sealed, so that no subclass can lose its place in the drawing order.
    void OnCreate() final;
    void OnHierarchyChanged() final { _isGroupStale = true; }
    /// What a subclass does when it is created, once it has its place.
    virtual void OnSortableCreate() {}

private:
    friend class Sorter;
    friend class SortingGroup;

    Ref<SortingGroup> _group;
    std::uint32_t _age = 0;
    bool _isGroupStale = true;

    TT_DESCRIBE(Sortable, Component, sortingLayer, order, tint, flash, SetSortingLayer)
};

/// Draws everything on and below its object as one, so that two fighters never interleave their limbs. Its tint and
/// flash reach all of it.
class SortingGroup final : public Sortable {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Sorter;

    static void Regroup(const Object& object);

    std::uint64_t _sortedIn = 0;  ///< The sorter's pass that `_members` belongs to.
    std::size_t _members = 0;

    TT_DESCRIBE(SortingGroup, Sortable)
};

}  // namespace tt
