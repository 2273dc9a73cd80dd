#pragma once

#include "engine/render/atlas_file.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

#include <array>
#include <deque>
#include <map>
#include <span>
#include <string>

namespace tt {

/// One size of one page, unpacked when it is first drawn.
class PageTexture final : public Texture {
public:
    PageTexture(const AtlasFile& file, int page, int level) : _file(file), _page(page), _level(level) {}

    DeviceImage* Prepare(Device& device) override;
    /// From 0 to 1, at texture coordinates.
    float AlphaAt(Vec2 uv);

private:
    friend class AtlasStore;

    /// A damaged page is logged once and stays empty.
    Pixels Unpack();
    std::size_t Bytes() const;

    const AtlasFile& _file;
    int _page;
    int _level;
    bool _isDamaged = false;
    std::int64_t _lastPicture = 0;
    Pixels _readBack;  ///< Only for pages that are hit-tested.
};

struct SpriteData {
    std::string name;
    Bounds bounds;  ///< World units around the pivot.
    Vec2 pixelSize;
    Border pixelBorder;
    float unitsPerPixel = 0;
    float texelsPerPixel = 0;
    Bounds uv;
    Bounds silhouetteUv;
    bool hasSilhouette = false;
    std::vector<Bounds> cover;   ///< In shares of the sprite, from its bottom left.
    std::vector<Bounds> opaque;  ///< Likewise.
    std::array<PageTexture*, AtlasFile::kLevels> textures{};
};

struct AtlasData {
    AtlasFile file;
    mutable std::deque<PageTexture> textures;  ///< They load and unload under an index that never changes.
    std::map<std::string, SpriteData, std::less<>> sprites;
};

/// The atlases of a run. Their small indexes stay to its end; their textures come and go.
class AtlasStore final : public System {
public:
    /// Throws std::runtime_error, with the nearest valid name, for an unknown or damaged atlas.
    const AtlasData& Open(std::string_view path);

    void NoteUnpacked() { ++_unpacks; }
    void NoteDrawn(PageTexture& texture);
    /// Has the next picture let go of every texture that it does not draw, before it unpacks those that it newly draws.
    /// A change of scenes asks for it; so may a scene that changes most of what it shows.
    void SweepAtNextPicture() { _isSweepDue = true; }
    bool IsSweepDue() const { return _isSweepDue; }
    /// Lets go of the textures that are not among those that the picture draws. Whether any went.
    bool ReleaseAllBut(std::span<const Texture* const> drawn);
    /// Lets go of textures that have been idle for long while many are held. Called after each picture.
    void EndPicture();
    std::size_t ResidentBytes() const;
    /// Pages unpacked for drawing in this run so far, each time anew.
    std::int64_t Unpacks() const { return _unpacks; }

    /// The next picture keeps the pages that the new scene shares with the last, such as the interface sheet, and
    /// lets go of the others before it unpacks the new scene's.
    void ScenesChanged() override { SweepAtNextPicture(); }

private:
    void ReleaseUnusedSince(std::int64_t picture);

    std::map<std::string, AtlasData, std::less<>> _atlases;
    std::vector<PageTexture*> _resident;
    std::int64_t _picture = 1;
    std::int64_t _unpacks = 0;
    bool _isSweepDue = false;
};

}  // namespace tt
