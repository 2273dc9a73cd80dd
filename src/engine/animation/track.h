#pragma once

#include "engine/base/enum.h"
#include "engine/content/node.h"
#include "engine/content/type_info.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tt {

/// How a value travels to a key from the one before.
BOOST_DEFINE_ENUM_CLASS(Ease, smooth, linear, in, out, inout, back, hold)

/// The keys of a track, read as values of one type.
struct Timeline {
    static constexpr int kMaxWidth = 4;
    using Numbers = std::array<float, kMaxWidth>;

    struct Point {
        float time = 0;
        Ease ease = Ease::smooth;
        Numbers numbers{};
        Numbers slopes{};
        std::shared_ptr<void> value;  ///< For types that do not blend.
    };

    std::vector<Point> points;
    int width = 0;  ///< How many numbers make a value; 0 for a type that does not blend.
    float delay = 0;
    float period = 0;  ///< 0 unless it loops.

    Numbers NumbersAt(float time) const;
    const void* ValueAt(float time) const;
};

/// One property of one object over the time of a clip.
class Track {
public:
    /// The number of floats in a value of the type; 0 for a type that does not blend.
    static int WidthOf(const ValueType& type);

    /// `name` may end in '?'; `path` is "property" or "Component.property".
    Track(std::string_view name, std::string_view path, const Node& source);

    void ReadKeys(const Node& keys, Ease usualEase);
    void CopyKeys(const Track& original, float delay, float gain);
    /// Makes the last key lead back to the first after that time; 0 for a track that does not loop.
    void SetPeriod(float period);
    float LastKeyTime() const { return _keys.back().time; }
    float Delay() const { return _delay; }
    /// What the keys mean depends on the property that they drive. Throws a ContentError if they do not fit it.
    const Timeline& As(const ValueType& type) const;
    /// Throws a ContentError that names the track and its line.
    [[noreturn]] void Fail(std::string_view reason) const;

    std::string address;  ///< "object.Component.property", without the '?'.
    std::string object;   ///< Empty for the animated object itself.
    std::string component;
    std::string property;
    bool isOptional = false;

private:
    struct WrittenKey {
        float time;
        Ease ease;
        std::string text;
    };

    Timeline::Point ReadPoint(const WrittenKey& key, const ValueType& type) const;

    std::vector<WrittenKey> _keys;
    float _delay = 0;
    float _gain = 1;
    float _period = 0;
    Node _source;  ///< Only its file and line.
    mutable std::map<const ValueType*, Timeline> _timelines;
};

}  // namespace tt
