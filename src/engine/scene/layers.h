#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

class Reader;
struct Node;

/// One of the up to 32 layers listed in content/settings/layers.yaml. The first is "Default".
struct Layer {
    int index = 0;

    /// An unknown name is logged and gives the default layer.
    static Layer Named(std::string_view name);
    static int Count();

    void Read(const Node& node, Reader& reader);
    bool operator==(const Layer&) const = default;
};

/// The object tags listed in content/settings/tags.yaml. Objects carry only those, and code and content ask only for
/// those; an object without a tag has the empty one.
namespace Tags {
bool IsKnown(std::string_view tag);
const std::vector<std::string>& All();
}  // namespace Tags

/// A set of layers. Content writes a list of names, or "Everything".
struct LayerMask {
    std::uint32_t bits = 0;

    static LayerMask Of(std::initializer_list<std::string_view> names);
    static constexpr LayerMask Of(Layer layer) { return {1U << layer.index}; }
    static constexpr LayerMask Everything() { return {~0U}; }

    constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }

    void Read(const Node& node, Reader& reader);
    bool operator==(const LayerMask&) const = default;
};

}  // namespace tt
