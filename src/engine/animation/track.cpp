/*
 * Reads the written keys of a track into timelines and samples them. Keys stay text until As
 * learns the type of the property that they drive; it then builds a timeline and keeps it for that
 * type. Types made of floats become numbers with slopes for NumbersAt, while others keep whole
 * values for ValueAt to step through. Delay, gain and period go into the timeline as it is built,
 * so ReadKeys and CopyKeys belong before the first As.
 */
#include "engine/animation/track.h"

#include "engine/animation/words.h"
#include "engine/core.h"

#include <algorithm>
#include <cstring>

namespace tt {
namespace {

using Point = Timeline::Point;

// In seconds. Absorbs rounding when a step is due or when a key already sits at the end of the
// period.
constexpr float kSameTime = 1e-4f;

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158f;  // A tenth of the way.
    const float left = 1 - t;
    switch (ease) {
        case Ease::linear: return t;
        case Ease::in: return t * t * t;
        case Ease::out: return 1 - left * left * left;
        // Runs past the goal and returns: 0 at t = 0, about 1.09 at 0.5 and 1 at the end.
        case Ease::back: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
        // Stays at the earlier key; the jump comes when the time reaches the next key and another
        // pair of points takes over.
        case Ease::hold: return 0;
        case Ease::smooth:
        case Ease::inout: break;
    }
    return t * t * (3 - 2 * t);
}

/// A loop's points span one period from the first of them.
float OwnTime(const Timeline& timeline, float time) {
    const float start = timeline.points.front().time;
    time -= timeline.delay;
    // With a delay of 1, a first key at 0.5 and a period of 2, time 3 becomes 2 and then 0.5 + 1.5
    // = 2.
    return timeline.period > 0 ? start + Repeat(time - start, timeline.period) : time;
}

/// Slopes that flow through a key on the way somewhere and rest at a turning point, so nothing overshoots.
void FindSlopes(Timeline& timeline) {
    std::vector<Point>& points = timeline.points;
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; last > 0 && i <= last; ++i) {
        // The ends of a track that does not loop keep their slope of 0, so it starts and stops
        // gently.
        if ((i == 0 || i == last) && timeline.period == 0) continue;
        // In a loop the first and last points are the same moment, so the first is arrived at
        // through the last segment and the last leaves through the first.
        const Point* arriving = &points[i > 0 ? i - 1 : last - 1];
        const Point* leaving = &points[i < last ? i : 0];
        for (int n = 0; n < timeline.width; ++n) {
            const auto slope = [n](const Point* from) {
                return (from[1].numbers[n] - from[0].numbers[n]) / (from[1].time - from[0].time);
            };
            // The harmonic mean stays near the flatter side: slopes of 1 and 3 give 1.5. Slopes of
            // opposite sign, or a flat one, give 0, which also avoids dividing by a sum of zero.
            const float product = slope(arriving) * slope(leaving);
            points[i].slopes[n] = product > 0 ? 2 * product / (slope(arriving) + slope(leaving)) : 0;
        }
    }
}

// A list and a plain line end up as the same text, so ReadKeys can look for an ease at the end of
// either.
std::string TextOf(const Node& value) {
    if (!value.IsList()) return value.AsText();
    std::string text;
    for (const Node& item : value.items) text += (text.empty() ? "" : " ") + item.AsText();
    return text;
}

}  // namespace

Timeline::Numbers Timeline::NumbersAt(float time) const {
    if (points.size() == 1) return points.front().numbers;
    time = OwnTime(*this, time);
    const auto to = std::ranges::find_if(points, [time](const Point& point) { return point.time > time; });
    // Before the first key its value holds, and after the last key the last one does. This test
    // must precede to[-1], which needs a point before it.
    if (to == points.begin()) return to->numbers;
    const Point& from = to[-1];
    if (to == points.end()) return from.numbers;

    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    // The ease belongs to the key being approached, not to the one left behind.
    const float along = Eased(to->ease, t);
    // Together with the smooth ease this makes a cubic Hermite curve. From 0 to 1 in one second
    // with both slopes 1, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a straight line.
    const float bend = to->ease == Ease::smooth ? span * t * (1 - t) : 0;
    Numbers numbers;
    for (int n = 0; n < kMaxWidth; ++n) {
        numbers[n] = LerpUnclamped(from.numbers[n], to->numbers[n], along) +
                     bend * (from.slopes[n] * (1 - t) - to->slopes[n] * t);
    }
    return numbers;
}

const void* Timeline::ValueAt(float time) const {
    time = OwnTime(*this, time) + kSameTime;
    const auto next = std::ranges::upper_bound(points, time, {}, &Point::time);
    return (next == points.begin() ? next : next - 1)->value.get();
}

// Values of a type listed here are copied as raw floats, so it must consist of exactly that many.
int Track::WidthOf(const ValueType& type) {
    if (type.id == typeid(float)) return 1;
    if (type.id == typeid(Vec2)) return 2;
    if (type.id == typeid(Vec3)) return 3;
    return type.id == typeid(Color) ? 4 : 0;
}

Track::Track(std::string_view name, std::string_view path, const Node& source) : _source(ScalarAt(source, "")) {
    // Comes first, because it cuts the '?' off the name that object and address are made from. The
    // address in turn must be set before Fail can quote it.
    isOptional = TakeOptionalMark(name);
    object = name;
    address = fmt::format("{}.{}", name, path);
    const std::vector<std::string_view> parts = Pieces(path, '.');
    if (parts.empty() || parts.size() > 2) Fail("expected object.property or object.Component.property");
    if (parts.size() == 2) component = parts.front();
    property = parts.back();
}

void Track::ReadKeys(const Node& keys, Ease usualEase) {
    for (const Node& entry : keys.IsMap() ? std::span(keys.items) : std::span(&keys, 1)) {
        // A lone value instead of a map becomes one key at time 0.
        WrittenKey key{keys.IsMap() ? ScalarAt(entry, entry.key).AsFloat() : 0, usualEase, TextOf(entry)};
        // "1 2 in" splits into the value "1 2" and the ease in. A single word is always the value,
        // even if it spells an ease.
        if (const std::size_t space = key.text.rfind(' '); space != std::string::npos) {
            if (const std::optional<Ease> ease = ParseEnum<Ease>(std::string_view(key.text).substr(space + 1))) {
                key.ease = *ease;
                key.text.resize(space);
            }
        }
        // Equal times are refused too, since slopes and blending divide by the time between keys.
        if (!_keys.empty() && key.time <= _keys.back().time) Fail("the keys are not in order of time");
        _keys.push_back(std::move(key));
    }
    if (_keys.empty()) Fail("there are no keys");
}

// Delay adds up and gain multiplies: half gain of a track at half gain is a quarter. The period is
// not taken over.
void Track::CopyKeys(const Track& original, float delay, float gain) {
    _keys = original._keys;
    _delay = original._delay + delay;
    _gain = original._gain * gain;
}

void Track::SetPeriod(float period) {
    _period = period;
    // Timelines have the old period built in. Clearing them invalidates the references that As
    // gave out.
    _timelines.clear();
}

// References stay good while other types are added, because map entries do not move. If a key does
// not fit, nothing is stored.
const Timeline& Track::As(const ValueType& type) const {
    if (const auto known = _timelines.find(&type); known != _timelines.end()) return known->second;

    Timeline timeline{.width = WidthOf(type), .delay = _delay, .period = _period};
    for (const WrittenKey& key : _keys) timeline.points.push_back(ReadPoint(key, type));
    // Keys at 0 and 0.5 with a period of 2 get a copy of the first at 2, and the first key's ease
    // shapes the way back. A last key already at 2 closes the loop itself.
    if (Point closing = timeline.points.front(); _keys.size() > 1 && _period > 0) {
        closing.time += _period;
        if (closing.time > LastKeyTime() + kSameTime) timeline.points.push_back(closing);
    }
    // Needs the closing point in place, since the slopes at the seam use the segment that leads to
    // it.
    FindSlopes(timeline);
    return _timelines[&type] = std::move(timeline);
}

Timeline::Point Track::ReadPoint(const WrittenKey& key, const ValueType& type) const {
    const int width = WidthOf(type);
    Node written = ScalarAt(_source, key.text);
    // Only several words for a type of several numbers become a list; a single word is left to the
    // type's own reader.
    if (const std::vector<std::string_view> words = Pieces(key.text); width > 1 && words.size() > 1) {
        written.kind = Node::Kind::List;
        for (const std::string_view word : words) written.items.push_back(ScalarAt(_source, word));
    }

    Point point{.time = key.time, .ease = key.ease, .value = type.make()};
    Reader reader;
    type.read(point.value.get(), written, reader);
    if (width > 0) {
        std::memcpy(point.numbers.data(), point.value.get(), width * sizeof(float));
        // Gain reaches blending types alone; other values ignore it.
        for (float& number : point.numbers) number *= _gain;
        point.value.reset();
    }
    return point;
}

void Track::Fail(std::string_view reason) const { _source.Fail(fmt::format("{}: {}", address, reason)); }

}  // namespace tt
