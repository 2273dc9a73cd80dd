#pragma once

#include <string>
#include <string_view>

namespace tt {

class Reader;
struct Node;
struct SoundFile;

/// A baked effect or tune. Content names it as "sound/bite" or "music/jungle". Cheap to copy.
class SoundClip {
public:
    SoundClip() = default;
    /// An unknown name is logged and gives an empty clip.
    static SoundClip Named(std::string_view name);

    explicit operator bool() const { return _file != nullptr; }
    /// Seconds at pitch 1; 0 for an empty clip.
    float Length() const;
    std::string Name() const;
    SoundFile* File() const { return _file; }

    void Read(const Node& node, Reader& reader);
    bool operator==(const SoundClip&) const = default;

private:
    SoundFile* _file = nullptr;
};

}  // namespace tt
