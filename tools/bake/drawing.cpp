/*
 * Parses an SVG source into its settings and a list of its named top-level groups, then paints
 * chosen groups into pixels. The constructor does the checking and throws at the first malformed
 * attribute. Paint has Isolate write a new SVG around a copy of the document, with the groups that
 * were not asked for out of sight, and gives that text to librsvg and Cairo. The parsed document
 * itself stays unchanged, so paintings can come in any order.
 */
#include "drawing.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <sstream>

#include "system.h"

namespace tt::bake {
namespace {

/// Reads an attribute of exactly N numbers into a record of N doubles.
template <class Record, std::size_t N = sizeof(Record) / sizeof(double)>
std::optional<Record> ReadNumbers(pugi::xml_node node, const char* name) {
    if (!node.attribute(name)) return std::nullopt;
    std::string text = node.attribute(name).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    std::array<double, N> numbers{};
    for (double& number : numbers) in >> number;
    // Too few numbers leave the stream failed, and a further word means too many. For a Box, N is
    // 32 / 8 = 4, so both "0 0 10" and "0 0 10 10 px" are refused.
    if (std::string rest; !in || in >> rest) {
        throw std::runtime_error(
            fmt::format("{} of <{} id=\"{}\"> needs {} number(s)", name, node.name(), node.attribute("id").value(), N));
    }
    // The numbers land in the fields in order of declaration: "1 2 3 4" read as a Box has x 1, y
    // 2, width 3 and height 4. A Record must therefore hold doubles and nothing else.
    return std::bit_cast<Record>(numbers);
}

std::optional<Box> ReadBox(pugi::xml_node node, const char* name) {
    const auto box = ReadNumbers<Box>(node, name);
    if (box && (box->width <= 0 || box->height <= 0)) {
        throw std::runtime_error(fmt::format("{}=\"{}\" has no area", name, node.attribute(name).value()));
    }
    return box;
}

double ReadPositive(pugi::xml_node node, const char* name, double fallback) {
    const double value = ReadNumbers<double>(node, name).value_or(fallback);
    if (value <= 0) throw std::runtime_error(fmt::format("{} must be above 0", name));
    return value;
}

void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    // Appending does not replace an attribute of the same name, so the old one has to go first.
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

}  // namespace

Drawing::Drawing(const Path& svg, std::string styleSheet) : _styleSheet(std::move(styleSheet)) {
    const std::string text = ReadText(svg);
    if (const auto result = _document.load_string(text.c_str()); !result) {
        const auto line = 1 + std::count(text.begin(), text.begin() + std::min(result.offset, std::ssize(text)), '\n');
        throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
    }
    const pugi::xml_node root = _document.child("svg");
    const auto viewBox = ReadBox(root, "viewBox");
    if (!viewBox) throw std::runtime_error("<svg> needs a viewBox");
    view = *viewBox;
    pixelsPerUnit = ReadPositive(root, "data-ppu", pixelsPerUnit);
    scale = ReadPositive(root, "data-scale", scale);
    origin = ReadNumbers<Point>(root, "data-origin");
    portrait = ReadBox(root, "data-portrait");
    flashes = root.attribute("data-flash").as_bool(origin.has_value());

    for (pugi::xml_node node : root.children("g")) {
        const std::string id = node.attribute("id").value();
        if (id.empty()) continue;
        // BakeRig writes an id between a '#' and a closing quote, so neither may occur in one.
        if (id.find_first_of(" \t#\"") != std::string::npos) throw std::runtime_error("'" + id + "' is not a valid id");
        if (std::ranges::count(groups, id, &Group::id)) throw std::runtime_error("two groups are named " + id);
        groups.push_back({.id = id,
                          .parent = node.attribute("data-parent").value(),
                          .scale = ReadPositive(node, "data-scale", scale),
                          .pivot = ReadNumbers<Point>(node, "data-pivot"),
                          .box = ReadBox(node, "data-box"),
                          .crop = ReadBox(node, "data-crop"),
                          .page = node.attribute("data-page").value(),
                          .border = ReadNumbers<std::array<double, 4>>(node, "data-border").value_or(Group{}.border)});
    }
    if (groups.empty()) throw std::runtime_error("there is no top-level <g id=\"...\"> to cut out");
}

// The drawing is nested in a frame that looks at the area, so lengths in percent keep their meaning. What is not
// wanted moves into <defs> instead of being hidden, where a <use> can still reach it.
std::string Drawing::Isolate(std::span<const std::string> ids, Box area, int width, int height) const {
    pugi::xml_document document;
    pugi::xml_node frame = document.append_child("svg");
    SetAttribute(frame, "xmlns", "http://www.w3.org/2000/svg");
    // The nested copy puts the corner of its view at 0, 0, so the area is given relative to that
    // corner: with a view from -50, -50, an area at -10, -20 starts at 40, 30.
    SetAttribute(frame, "viewBox",
                 fmt::format("{} {} {} {}", area.x - view.x, area.y - view.y, area.width, area.height));
    SetAttribute(frame, "width", std::to_string(width));
    SetAttribute(frame, "height", std::to_string(height));
    // The area fills the picture even when their shapes differ: 10 by 3 units stretch to 7 by 2
    // texels instead of leaving clear strips.
    SetAttribute(frame, "preserveAspectRatio", "none");

    pugi::xml_node root = frame.append_copy(_document.child("svg"));
    SetAttribute(root, "width", fmt::to_string(view.width));
    SetAttribute(root, "height", fmt::to_string(view.height));
    // A nested svg element clips to its own edges by default, which would cut off what an area
    // shows beyond the view.
    SetAttribute(root, "overflow", "visible");
    // This list is taken before the defs element exists, which would otherwise be told to move
    // into itself, and it stays valid while the children change places.
    const std::vector<pugi::xml_node> children(root.begin(), root.end());
    pugi::xml_node unseen = root.prepend_child("defs");
    for (pugi::xml_node child : children) {
        if (!std::ranges::count(ids, child.attribute("id").value())) unseen.append_move(child);
    }

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

Pixels Drawing::Paint(std::span<const std::string> ids, Box area, int width, int height) const {
    const std::string svg = Isolate(ids, area, width, height);
    const auto bytes = [](const std::string& text) { return reinterpret_cast<const guint8*>(text.data()); };
    g_autoptr(GError) error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(bytes(svg), svg.size(), &error);
    if (!handle) throw std::runtime_error(error->message);
    const std::unique_ptr<void, void (*)(void*)> owner(handle, g_object_unref);
    if (!_styleSheet.empty() && !rsvg_handle_set_stylesheet(handle, bytes(_styleSheet), _styleSheet.size(), &error)) {
        throw std::runtime_error(error->message);
    }

    Pixels pixels(width, height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(&pixels.texels.data()->r, CAIRO_FORMAT_ARGB32, width,
                                                                   height, width * static_cast<int>(sizeof(Texel)));
    cairo_t* pen = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const bool painted = rsvg_handle_render_document(handle, pen, &viewport, &error);
    // Both are released before the result is looked at, so they are freed when painting failed
    // too, and Cairo is done with the texels before they change below.
    cairo_destroy(pen);
    cairo_surface_destroy(surface);
    if (!painted) throw std::runtime_error(error ? error->message : "cannot be painted");

    // Cairo's texels are premultiplied already, but come blue first.
    for (Texel& texel : pixels.texels) std::swap(texel.r, texel.b);
    return pixels;
}

}  // namespace tt::bake
