#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"

#include <vector>

namespace tt {

template <class T>
struct CurveKey {
    float time = 0;
    T value{};
};

/// Values joined by straight lines and held beyond both ends. Content writes [[time, value], ...] in order of time.
template <class T>
struct Keyed {
    std::vector<CurveKey<T>> keys;

    bool IsEmpty() const { return keys.empty(); }
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }

    /// Without keys this is 0, or white.
    T Evaluate(float time) const {
        if (keys.empty()) return T{};
        const CurveKey<T>* before = &keys.front();
        for (const CurveKey<T>& key : keys) {
            if (time < key.time) return Lerp(before->value, key.value, InverseLerp(before->time, key.time, time));
            before = &key;
        }
        return before->value;
    }
};

using Curve = Keyed<float>;
using Gradient = Keyed<Color>;

}  // namespace tt
