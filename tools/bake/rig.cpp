/*
 * Writes the groups of a drawing as an indented tree of bones, each with a position relative to
 * its parent and a sprite from the atlas. CheckSkeleton has to run first: WriteChildren reads
 * pivots without asking whether they exist, and would silently leave out a bone whose parents do
 * not lead up to the root.
 */
#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "drawing.h"

namespace tt::bake {
namespace {

void CheckSkeleton(const std::vector<Group>& bones) {
    for (const Group& bone : bones) {
        if (!bone.pivot) throw std::runtime_error("the bone " + bone.id + " has no data-pivot");
        const Group* link = &bone;
        for (std::size_t depth = 0; !link->parent.empty(); ++depth) {
            const auto parent = std::ranges::find(bones, link->parent, &Group::id);
            if (parent == bones.end()) {
                throw std::runtime_error(fmt::format("{} hangs from {}, which is not a bone", link->id, link->parent));
            }
            // Without a circle, the way up from a bone has fewer links than there are bones. Among
            // three bones it has at most two, so a further link after three proves a circle.
            if (depth == bones.size()) throw std::runtime_error("the parents of " + bone.id + " form a circle");
            link = &*parent;
        }
    }
}

/// Writes the bones that hang from `parent`, whose joint is at `joint`.
void WriteChildren(std::ostream& out, const Drawing& drawing, const std::string& atlas, const std::string& parent,
                   Point joint, const std::string& indent) {
    // Returning before the heading spares a bone without children an empty list.
    if (!std::ranges::count(drawing.groups, parent, &Group::parent)) return;
    out << indent << "children:\n";
    const std::string inner = indent + "    ";
    // The order counts through the whole drawing, not among siblings, so sprites stack as they do
    // in the SVG whatever they hang from.
    for (std::size_t order = 0; order < drawing.groups.size(); ++order) {
        const Group& bone = drawing.groups[order];
        if (bone.parent != parent) continue;
        out << indent << "  " << bone.id << ":\n";
        if (bone.StartsHidden()) out << inner << "active: false\n";
        // The drawing's y points down and the rig's up, hence the swapped terms. From a joint at
        // 100, 200 to a pivot at 150, 120, with 100 pixels per unit, this gives [0.5000, 0.8000].
        out << inner
            << fmt::format("position: [{:.4f}, {:.4f}]\n", (bone.pivot->x - joint.x) / drawing.pixelsPerUnit,
                           (joint.y - bone.pivot->y) / drawing.pixelsPerUnit);
        out << inner << fmt::format("SpriteRenderer: {{sprite: \"{}#{}\", order: {}}}\n", atlas, bone.id, order);
        WriteChildren(out, drawing, atlas, bone.id, *bone.pivot, inner);
    }
}

}  // namespace

void BakeRig(const Path& svg, const std::string& atlas, const Path& output) {
    const Drawing drawing(svg);
    if (!drawing.origin) throw std::runtime_error("a rig needs data-origin on its <svg>");
    CheckSkeleton(drawing.groups);
    std::ofstream out(output);
    WriteChildren(out, drawing, atlas, "", *drawing.origin, "");
    if (!out.flush()) throw std::runtime_error("cannot write " + output.string());
}

}  // namespace tt::bake
