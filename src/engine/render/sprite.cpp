#include "engine/render/sprite.h"

#include "engine/base/log.h"
#include "engine/base/names.h"
#include "engine/content/node.h"
#include "engine/render/atlas_store.h"
#include "engine/render/draw_list.h"

namespace tt {
namespace {

// In texels per screen pixel. Filtering blends two texels along an axis, so edges fray from about 2 on.
constexpr float kDensestChosen = 1.8f;
// Each level has half the density of the one before, and this range spans more than a factor of
// two, so two neighbouring levels can both qualify and the one already in use can win.
constexpr float kDensestKept = 2.4f;
constexpr float kSparsestKept = 0.75f;

// Outlives all calls, which lets Name return a reference even for an empty sprite.
const SpriteData kNoSprite;

const SpriteData& OrNothing(const SpriteData* data) { return data ? *data : kNoSprite; }

std::vector<std::string> NamesIn(const AtlasData& atlas) {
    std::vector<std::string> names;
    for (const auto& [name, sprite] : atlas.sprites) names.push_back(name);
    return names;
}

const SpriteData* OpenSprite(std::string_view reference) {
    const std::size_t mark = reference.find('#');
    if (mark == std::string_view::npos) {
        throw std::runtime_error(fmt::format("'{}' is not a sprite, which is written art/sheet#name", reference));
    }
    const AtlasData& atlas = World::Local<AtlasStore>().Open(reference.substr(0, mark));
    const std::string_view name = reference.substr(mark + 1);
    const auto found = atlas.sprites.find(name);
    if (found == atlas.sprites.end()) throw std::runtime_error(UnknownName("sprite", name, NamesIn(atlas)));
    // Points into the atlas, which must therefore stay loaded and in place for as long as a Sprite
    // holds this.
    return &found->second;
}

const AtlasData* OpenAtlas(std::string_view path) { return &World::Local<AtlasStore>().Open(path); }

// Only std::runtime_error is caught; other exceptions pass through to the caller.
template <class Data>
const Data* OpenOrLog(const Data* (*open)(std::string_view), std::string_view name) {
    try {
        return open(name);
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

template <class Data>
const Data* OpenOrFail(const Data* (*open)(std::string_view), const Node& node) {
    // A null node means that no sprite or atlas is wanted, which is not an error.
    if (node.IsNull()) return nullptr;
    const std::string& name = node.AsText();
    try {
        return open(name);
    } catch (const std::runtime_error& error) {
        node.Fail(error.what());
    }
}

}  // namespace

Sprite Sprite::Named(std::string_view atlasAndName) { return Sprite(OpenOrLog(OpenSprite, atlasAndName)); }
void Sprite::Read(const Node& node, Reader& /*reader*/) { _data = OpenOrFail(OpenSprite, node); }

const std::string& Sprite::Name() const { return OrNothing(_data).name; }
Bounds Sprite::LocalBounds() const { return OrNothing(_data).bounds; }
Vec2 Sprite::PixelSize() const { return OrNothing(_data).pixelSize; }
Border Sprite::PixelBorder() const { return OrNothing(_data).pixelBorder; }
Bounds Sprite::Uv() const { return OrNothing(_data).uv; }

float Sprite::AlphaAt(Vec2 point) const {
    PageTexture* smallest = OrNothing(_data).textures.back();
    // Has to come before the next line, which reads _data without a null check.
    if (!smallest || !Bounds{{0, 0}, {1, 1}}.Contains(point)) return 0;
    return smallest->AlphaAt(_data->uv.min + _data->uv.Size() * point);
}

// Takes the first, and so the sharpest, level of at most 1.8 texels per screen pixel. Densities of
// 4, 2 and 1 choose the third, but the second is also within the kept range: it is returned at
// once if it is the list's current texture, and otherwise replaces the third if the list uses it
// and not the third.
Texture* Sprite::TextureAt(float screenPixels, const DrawList* list) const {
    const SpriteData& data = OrNothing(_data);
    PageTexture* chosen = nullptr;
    PageTexture* kept = nullptr;
    float density = data.texelsPerPixel / screenPixels;
    for (PageTexture* level : data.textures) {
        if (!chosen && density <= kDensestChosen) chosen = level;
        if (list && density >= kSparsestKept && density <= kDensestKept) {
            if (level == list->CurrentTexture()) return level;
            if (!kept && list->Uses(level)) kept = level;
        }
        density /= 2;
    }
    // Even the smallest level is too dense here, as when the sprite covers next to nothing on the
    // screen.
    if (!chosen) chosen = data.textures.back();
    return kept && !list->Uses(chosen) ? kept : chosen;
}

Atlas Atlas::Named(std::string_view path) {
    Atlas atlas;
    atlas._data = OpenOrLog(OpenAtlas, path);
    return atlas;
}

void Atlas::Read(const Node& node, Reader& /*reader*/) { _data = OpenOrFail(OpenAtlas, node); }

// The sprite found points into this atlas's data, just as one from Sprite::Named does.
Sprite Atlas::Find(std::string_view name) const {
    if (!_data) return {};
    const auto found = _data->sprites.find(name);
    return found == _data->sprites.end() ? Sprite() : Sprite(&found->second);
}

std::vector<std::string> Atlas::SpriteNames() const { return _data ? NamesIn(*_data) : std::vector<std::string>(); }

}  // namespace tt
