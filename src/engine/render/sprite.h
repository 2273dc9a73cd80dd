#pragma once

#include "engine/math/math.h"

#include <string>
#include <string_view>
#include <vector>

namespace tt {

class DrawList;
class Reader;
class Texture;
struct AtlasData;
struct Node;
struct SpriteData;

/// The margins of a sprite that keep their size when it is sliced.
struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// One picture of an atlas. It is as cheap as a pointer, and holding it loads no texture. Content writes
/// "art/ui/kit#button", or ~ for none. An empty sprite answers everything with zeros.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const SpriteData* data) : _data(data) {}
    /// An unknown name is logged and gives an empty sprite.
    static Sprite Named(std::string_view atlasAndName);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// The part after '#'.
    const std::string& Name() const;
    /// The rectangle around its pivot, in world units.
    Bounds LocalBounds() const;
    Vec2 Size() const { return LocalBounds().Size(); }
    /// In pixels of the drawing, which for interface art are those of a 1920x1080 screen.
    Vec2 PixelSize() const;
    Border PixelBorder() const;
    /// From 0 to 1, at a point between (0, 0), the bottom left, and (1, 1). Needs no device.
    float AlphaAt(Vec2 point) const;

    /// The texture coordinates of the bottom left (min) and top right (max) corners.
    Bounds Uv() const;
    /// The size of its page that looks best when one pixel of the drawing covers `screenPixels`. Null for a sprite
    /// that draws nothing. A size that `list` already draws with is kept if it is nearly as good, which saves a draw
    /// call.
    Texture* TextureAt(float screenPixels, const DrawList* list = nullptr) const;

    const SpriteData* Data() const { return _data; }
    void Read(const Node& node, Reader& reader);

private:
    const SpriteData* _data = nullptr;
};

/// The sprites of one drawing, as cheap as a Sprite. Content writes "art/arenas/jungle" or "art/creatures/rex.ember".
class Atlas {
public:
    Atlas() = default;
    /// An unknown path is logged and gives an empty atlas.
    static Atlas Named(std::string_view path);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Atlas&) const = default;

    /// Empty, and no error, when it has no sprite of that name.
    Sprite Find(std::string_view name) const;
    std::vector<std::string> SpriteNames() const;

    const AtlasData* Data() const { return _data; }
    void Read(const Node& node, Reader& reader);

private:
    const AtlasData* _data = nullptr;
};

}  // namespace tt
