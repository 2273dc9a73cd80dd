#pragma once

#include <array>
#include <optional>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <vector>

#include "bake.h"
#include "engine/render/pixels.h"

namespace tt::bake {

/// In the coordinates of the drawing's viewBox: y points down.
struct Point {
    double x = 0, y = 0;
};
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// One top-level group: a sprite, and in a rig also a bone.
struct Group {
    std::string id;
    std::string parent;
    double scale = 1;  ///< Texels per pixel of the drawing.
    std::optional<Point> pivot;
    std::optional<Box> box;
    std::optional<Box> crop;            ///< A part also baked apart, for a menu that shows no more of it.
    std::string page;                   ///< Groups of one name share a page apart from the others. Empty for none.
    std::array<double, 4> border = {};  ///< Left, top, right, bottom.

    /// Parts of an enraged form are hidden until the game shows them.
    bool StartsHidden() const { return id.starts_with("rage-"); }
};

/// An SVG source whose groups can be painted apart from one another.
class Drawing {
public:
    explicit Drawing(const Path& svg, std::string styleSheet = {});

    Box view;
    double pixelsPerUnit = 100;
    double scale = 1;
    bool flashes = false;         ///< Its sprites get white silhouettes.
    std::optional<Point> origin;  ///< Only a rig has one.
    std::optional<Box> portrait;
    std::vector<Group> groups;

    /// Paints `area` into a picture of the given size, showing only the groups named in `ids`.
    Pixels Paint(std::span<const std::string> ids, Box area, int width, int height) const;

private:
    std::string Isolate(std::span<const std::string> ids, Box area, int width, int height) const;

    pugi::xml_document _document;
    std::string _styleSheet;
};

}  // namespace tt::bake
