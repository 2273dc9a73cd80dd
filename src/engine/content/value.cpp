/*
 * Turns content nodes into plain values, vectors, colours and keyed curves, and copies records
 * field by field through type-erased accessors. Each reader checks the node's shape first and
 * reports a bad one with Node::Fail; the code after such a check relies on Fail not returning.
 */
#include "engine/content/value.h"

namespace tt {
namespace {

template <class T>
void ReadKeys(Keyed<T>& keyed, const Node& node, Reader& reader) {
    // Reading replaces the old keys; otherwise the order check below would compare with them.
    keyed.keys.clear();
    for (const Node& pair : node.AsList()) {
        if (pair.AsList().size() != 2) pair.Fail("expected [time, value]");
        CurveKey<T> key{pair.items[0].AsFloat()};
        // Equal times are allowed and make a step: with [[0, 1], [1, 1], [1, 5]] the curve is 1
        // just before time 1 and 5 from there on. The first key is exempt because Duration() is 0
        // without keys, which would rule out a negative start.
        if (!keyed.IsEmpty() && key.time < keyed.Duration()) pair.Fail("keys must be in order of time");
        ReadValue(key.value, pair.items[1], reader);
        keyed.keys.push_back(key);
    }
}

}  // namespace

void detail::CopyFields(void* to, const void* from, std::span<const Field> fields, const Remap& remap) {
    // `access` takes a mutable owner, hence the const_cast; the source field is still handed to
    // `copy` as const.
    for (const Field& field : fields) field.type->copy(field.access(to), field.access(const_cast<void*>(from)), remap);
}

// The pointer carries `destroy` with it, so the last holder can free the value without knowing its
// type.
std::shared_ptr<void> detail::Own(void* value, void (*destroy)(void*)) { return {value, destroy}; }

void ReadValue(bool& value, const Node& node, Reader& /*reader*/) { value = node.AsBool(); }
void ReadValue(int& value, const Node& node, Reader& /*reader*/) { value = node.AsInt(); }
void ReadValue(float& value, const Node& node, Reader& /*reader*/) { value = node.AsFloat(); }
// Null is caught here and reads as empty text.
void ReadValue(std::string& value, const Node& node, Reader& /*reader*/) { value = node.IsNull() ? "" : node.AsText(); }

void ReadValue(Vec2& value, const Node& node, Reader& /*reader*/) {
    if (node.IsScalar()) {
        value = Vec2(node.AsFloat());
        return;
    }
    if (node.AsList().size() != 2) node.Fail("expected [x, y]");
    value = {node.items[0].AsFloat(), node.items[1].AsFloat()};
}

void ReadValue(Vec3& value, const Node& node, Reader& /*reader*/) {
    if (node.IsScalar()) {
        value = Vec3(node.AsFloat());
        return;
    }
    const std::vector<Node>& axes = node.AsList();
    if (axes.size() != 2 && axes.size() != 3) node.Fail("expected [x, y] or [x, y, z]");
    value = {axes[0].AsFloat(), axes[1].AsFloat(), axes.size() == 3 ? axes[2].AsFloat() : value.z};
}

void ReadValue(Color& value, const Node& node, Reader& /*reader*/) {
    // Looks at `items` without AsList because a colour may just as well be text, which is handled
    // below.
    const std::vector<Node>& channels = node.items;
    if (node.IsList() && (channels.size() == 3 || channels.size() == 4)) {
        value = {channels[0].AsFloat(), channels[1].AsFloat(), channels[2].AsFloat(),
                 channels.size() == 4 ? channels[3].AsFloat() : 1};
        return;
    }
    const std::optional<Color> color = Color::FromHex(node.text);
    if (!color) node.Fail("expected a colour: RRGGBB, RRGGBBAA or [r, g, b, a]");
    value = *color;
}

void ReadValue(Curve& value, const Node& node, Reader& reader) { ReadKeys(value, node, reader); }
void ReadValue(Gradient& value, const Node& node, Reader& reader) { ReadKeys(value, node, reader); }

}  // namespace tt
