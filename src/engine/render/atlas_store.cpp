/*
 * Opens each baked atlas once, unpacks its pages when they are needed and lets go of idle ones.
 * Open makes the textures and then the sprites that point at them, while the texels wait for
 * Prepare or AlphaAt. Prepare reports each use to NoteDrawn, which lists the texture in _resident
 * and stamps it with the current picture's number. EndPicture and ReleaseAllBut drop images from
 * that list, and a dropped texture unpacks again at its next Prepare.
 */
#include "engine/render/atlas_store.h"

#include "engine/base/log.h"
#include "engine/base/names.h"
#include "engine/render/device.h"

#include <algorithm>

namespace tt {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExtension = ".atlas";
/// Above this, as when a menu has shown one costume after another, idle textures go without waiting for a new scene.
constexpr std::size_t kBudgetBytes = 48 << 20;
// Counted in pictures: three seconds at 60 a second.
constexpr int kIdlePictures = 180;

std::vector<std::string> BakedAtlases(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    // With the error code, a missing folder gives an empty list instead of an exception that would
    // hide Open's own message.
    for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
        if (entry.path().extension() != kExtension) continue;
        names.push_back(entry.path().lexically_relative(folder).replace_extension());
    }
    return names;
}

/// A block whose top left corner is `corner`, as shares of `whole`, with `min` at its bottom left.
Bounds UvOf(Vec2 corner, Vec2 size, Vec2 whole) {
    // Texture rows count downwards, so `min` gets the larger v: a block of 64 by 32 in the top
    // left of a page of 128 by 128 runs from (0, 0.25) to (0.5, 0).
    return {Vec2(corner.x, corner.y + size.y) / whole, Vec2(corner.x + size.x, corner.y) / whole};
}

SpriteData Describe(const AtlasFile::Entry& entry, AtlasData& atlas) {
    SpriteData sprite{.name = entry.name,
                      .pixelSize = {entry.width, entry.height},
                      .pixelBorder = {entry.left, entry.top, entry.right, entry.bottom},
                      .unitsPerPixel = 1 / atlas.file.pixelsPerUnit};
    const Vec2 size = sprite.pixelSize * sprite.unitsPerPixel;
    // The pivot becomes the origin: 200 by 100 pixels at 100 per unit, with the pivot in the
    // middle, reach from (-1, -0.5) to (1, 0.5).
    const Vec2 corner = -size * Vec2(entry.pivotX, entry.pivotY);
    sprite.bounds = {corner, corner + size};
    // Such a sprite keeps its size and bounds but gets no texture. This must come before the page
    // lookup, because AtlasFile::Read does not check the page number of an empty area.
    if (entry.area.width <= 0) return sprite;

    const AtlasFile::Page& page = atlas.file.pages[entry.page];
    const Vec2 pageSize(page.width, page.height);
    const Vec2 texels(entry.area.width, entry.area.height);
    sprite.texelsPerPixel = texels.x / entry.width;
    sprite.uv = UvOf({entry.area.x, entry.area.y}, texels, pageSize);
    sprite.hasSilhouette = entry.silhouette.width > 0;
    // The silhouette is taken to be half as wide and half as high as the area.
    sprite.silhouetteUv = UvOf({entry.silhouette.x, entry.silhouette.y}, texels / 2.0f, pageSize);
    const auto share = [&](const TexelRect& rect) {
        // Turns rows counted from the top into a height from the bottom: in an area 100 high, a
        // block at y = 10 of height 30 starts at 60 and covers the shares 0.6 to 0.9.
        const Vec2 low(rect.x, entry.area.height - rect.y - rect.height);
        return Bounds{low / texels, (low + Vec2(rect.width, rect.height)) / texels};
    };
    for (const TexelRect& column : entry.cover) sprite.cover.push_back(share(column));
    for (const TexelRect& block : entry.opaque) sprite.opaque.push_back(share(block));
    for (int level = 0; level < AtlasFile::kLevels; ++level) {
        // Follows the order in which Open adds the textures: page 2 at level 1 is item 7.
        sprite.textures[level] = &atlas.textures[entry.page * AtlasFile::kLevels + level];
    }
    return sprite;
}

}  // namespace

// Gives null for a damaged page, which is marked by the first failure and not tried again.
DeviceImage* PageTexture::Prepare(Device& device) {
    AtlasStore& store = World::Local<AtlasStore>();
    if (!_image && !_isDamaged) {
        // Unpack sets _isDamaged when it fails, so the test after the semicolon judges this very
        // attempt.
        if (const Pixels pixels = Unpack(); !_isDamaged) _image = device.MakeImage(pixels);
        store.NoteUnpacked();
    }
    if (_image) store.NoteDrawn(*this);
    return _image.get();
}

// Works from a copy of its own in memory, so it needs no device image. The copy outlasts a release
// of the image, and Bytes does not count it.
float PageTexture::AlphaAt(Vec2 uv) {
    if (_readBack.texels.empty() && !_isDamaged) _readBack = Unpack();
    if (_isDamaged) return 0;
    // A share of exactly 1 would land past the end: at a width of 256 it gives 256, which is
    // clamped to 255.
    const int x = Clamp(FloorToInt(uv.x * static_cast<float>(_readBack.width)), 0, _readBack.width - 1);
    const int y = Clamp(FloorToInt(uv.y * static_cast<float>(_readBack.height)), 0, _readBack.height - 1);
    return _readBack.At(x, y).a / 255.0f;
}

Pixels PageTexture::Unpack() {
    try {
        return _file.ReadPage(_page, _level);
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        _isDamaged = true;
        return {};
    }
}

std::size_t PageTexture::Bytes() const {
    const AtlasFile::Page& page = _file.pages[_page];
    return sizeof(Texel) * (page.width >> _level) * (page.height >> _level);
}

const AtlasData& AtlasStore::Open(std::string_view path) {
    if (const auto known = _atlases.find(path); known != _atlases.end()) return known->second;

    if (!IsInsideFolder(path)) {
        throw std::runtime_error(
            fmt::format("'{}' is not a drawing inside the content: name it as in art/effects/effects", path));
    }
    const fs::path folder = World::Settings().bakedDir;
    const fs::path source = folder / (std::string(path) + kExtension);
    if (!fs::exists(source)) throw std::runtime_error(UnknownName("atlas", path, BakedAtlases(folder)));
    // Read before the atlas gets its place in _atlases, so that an exception leaves no half-filled
    // atlas for the next call to find.
    AtlasFile file = AtlasFile::Read(source);

    AtlasData& atlas = _atlases[std::string(path)];
    // The order matters: the file moves to its place, the textures are made from it there, and
    // Describe then takes pointers to them.
    atlas.file = std::move(file);
    for (int page = 0; page < std::ssize(atlas.file.pages); ++page) {
        for (int level = 0; level < AtlasFile::kLevels; ++level) atlas.textures.emplace_back(atlas.file, page, level);
    }
    for (const AtlasFile::Entry& entry : atlas.file.entries) atlas.sprites[entry.name] = Describe(entry, atlas);
    return atlas;
}

void AtlasStore::NoteDrawn(PageTexture& texture) {
    // A stamp of 0 means that the texture is not in _resident, so it is listed only once. Whatever
    // drops an image must also set the stamp back to 0.
    if (texture._lastPicture == 0) _resident.push_back(&texture);
    texture._lastPicture = _picture;
}

void AtlasStore::EndPicture() {
    // At picture 500 this drops what was last drawn before picture 320. Textures used since then
    // stay, even if they exceed the budget.
    if (ResidentBytes() > kBudgetBytes) ReleaseUnusedSince(_picture - kIdlePictures);
    ++_picture;
}

// Goes by the given list alone, whatever the budget or the stamps say, and returns whether it
// released something.
bool AtlasStore::ReleaseAllBut(std::span<const Texture* const> drawn) {
    _isSweepDue = false;
    return std::erase_if(_resident, [drawn](PageTexture* texture) {
               if (std::ranges::count(drawn, texture) > 0) return false;
               texture->_image.reset();
               texture->_lastPicture = 0;
               return true;
           }) > 0;
}

std::size_t AtlasStore::ResidentBytes() const {
    std::size_t bytes = 0;
    for (const PageTexture* texture : _resident) bytes += texture->Bytes();
    return bytes;
}

void AtlasStore::ReleaseUnusedSince(std::int64_t picture) {
    std::erase_if(_resident, [picture](PageTexture* texture) {
        if (texture->_lastPicture >= picture) return false;
        texture->_image.reset();
        texture->_lastPicture = 0;
        return true;
    });
}

}  // namespace tt
