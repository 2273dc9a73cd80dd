/*
 * Resolves layer and tag names against two settings assets. LayerNames and TagNames load their
 * lists in their constructors, and the lookups reach them through World::Local. A layer is its
 * position in the list, so reordering the settings changes both the index and the mask bit that a
 * name stands for. If a list fails to load, names are no longer reported as unknown: layers fall
 * back to the default one and every tag passes.
 */
#include "engine/scene/layers.h"

#include "engine/core.h"

namespace tt {

class LayerSettings : public Asset {
public:
    std::vector<std::string> layers;

    TT_DESCRIBE(LayerSettings, Asset, layers)
};

TT_REGISTER(LayerSettings)

class TagSettings : public Asset {
public:
    std::vector<std::string> tags;

    TT_DESCRIBE(TagSettings, Asset, tags)
};

TT_REGISTER(TagSettings)

namespace {

// LayerMask keeps one bit per layer in 32 bits, so the highest index is 31; shifting 1U by 32
// would be undefined.
constexpr std::size_t kMostLayers = 32;

struct LayerNames {
    std::vector<std::string> names{"Default"};
    /// The list could not be read. That has been reported once, with its file and line, and every name that it
    /// would have held is taken for the default layer without a word more.
    bool isBroken = false;

    // A loaded list replaces the initial "Default" entirely. If loading fails that entry stays, so
    // Layer::Count() is then 1.
    LayerNames() {
        if (const Ref<LayerSettings> settings = Content::Load<LayerSettings>("settings/layers")) {
            names = settings->layers;
        } else {
            isBroken = true;
        }
        if (names.size() > kMostLayers) {
            Log::Error("settings/layers.yaml: more than {} layers", kMostLayers);
            names.resize(kMostLayers);
        }
    }
};

struct TagNames {
    std::vector<std::string> names;
    /// Reported once where it is read; then no tag is judged.
    bool isBroken = false;

    TagNames() {
        if (const Ref<TagSettings> settings = Content::Load<TagSettings>("settings/tags")) {
            names = settings->tags;
        } else {
            isBroken = true;
        }
    }
};

const std::vector<std::string>& Names() { return World::Local<LayerNames>().names; }
bool IsBroken() { return World::Local<LayerNames>().isBroken; }

// A name listed twice resolves to its first position. With Default, Water, Enemy, the name "Enemy"
// gives index 2 and thus mask bit 4.
std::optional<Layer> FindLayer(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    if (found == Names().end()) return std::nullopt;
    return Layer{static_cast<int>(found - Names().begin())};
}

}  // namespace

bool Tags::IsKnown(std::string_view tag) {
    const TagNames& tags = World::Local<TagNames>();
    // The empty tag means that an object has none, so it passes without being listed.
    return tag.empty() || tags.isBroken || std::ranges::find(tags.names, tag) != tags.names.end();
}

const std::vector<std::string>& Tags::All() { return World::Local<TagNames>().names; }

Layer Layer::Named(std::string_view name) {
    const std::optional<Layer> layer = FindLayer(name);
    if (!layer && !IsBroken()) Log::Error("{}", UnknownName("layer", name, Names()));
    return layer.value_or(Layer{});
}

int Layer::Count() { return static_cast<int>(Names().size()); }

void Layer::Read(const Node& node, Reader& /*reader*/) {
    const std::optional<Layer> layer = FindLayer(node.AsText());
    if (!layer && !IsBroken()) node.Fail(UnknownName("layer", node.text, Names()));
    *this = layer.value_or(Layer{});
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // An unknown name comes back as layer 0, so it adds the default layer's bit instead of
    // nothing.
    for (const std::string_view name : names) mask = mask | Of(Layer::Named(name));
    return mask;
}

void LayerMask::Read(const Node& node, Reader& reader) {
    // The word counts only as the node's whole text; inside a list it would be looked up as a
    // layer name.
    if (node.text == "Everything") {
        *this = Everything();
        return;
    }
    std::vector<Layer> layers;
    ReadValue(layers, node, reader);
    bits = 0;
    for (const Layer layer : layers) bits |= Of(layer).bits;
}

}  // namespace tt
