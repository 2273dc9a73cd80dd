#pragma once

#include "engine/core.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tt {

/// An object with its offset from some point.
class DistanceData {
public:
    DistanceData(Ref<Object> object, Vec2 offset)
        : _distanceObject(object), _distanceValue(offset), _distanceSqrMagnitude(dot(offset, offset)) {}

    Ref<Object> DistanceObject() const { return _distanceObject; }
    void SetDistanceObject(Ref<Object> object) { _distanceObject = object; }
    Vec2 DistanceValue() const { return _distanceValue; }
    void SetDistanceValue(Vec2 offset) { _distanceValue = offset; }
    float DistanceSqrMagnitude() const { return _distanceSqrMagnitude; }
    void SetDistanceSqrMagnitude(float value) { _distanceSqrMagnitude = value; }

private:
    Ref<Object> _distanceObject;
    Vec2 _distanceValue;
    float _distanceSqrMagnitude;
};

/// How far a candidate spawn group is from the value that is wanted.
struct SpawnDifferenceHelper {
    int index = 0;
    int difference = 0;
};

/// Orders by the subclass's Key, lowest first: `DistanceSorter(Owner()).Sort(targets)`. Equal keys keep their order,
/// and what no longer exists goes last.
template <class Subclass>
class KeySorter {
public:
    template <class T>
    int Compare(const T& x, const T& y) const {
        const auto& self = static_cast<const Subclass&>(*this);
        const auto first = self.Key(x);
        const auto second = self.Key(y);
        return first < second ? -1 : second < first ? 1 : 0;
    }

    template <class T>
    bool operator()(const T& x, const T& y) const {
        return Compare(x, y) < 0;
    }

    template <class T>
    void Sort(std::vector<T>& list) const {
        std::stable_sort(list.begin(), list.end(), static_cast<const Subclass&>(*this));
    }

    /// What Sort would put first, without sorting the rest; empty for an empty list.
    template <class T>
    T First(const std::vector<T>& list) const {
        const auto& self = static_cast<const Subclass&>(*this);
        const T* first = nullptr;
        decltype(self.Key(std::declval<const T&>())) lowest{};
        for (const T& each : list) {
            const auto key = self.Key(each);
            if (!first || key < lowest) {
                first = &each;
                lowest = key;
            }
        }
        return first ? *first : T{};
    }

    /// What Sort would put first of those that pass the test, which is put to them in that order until one passes, so
    /// that a long list need not all be tested.
    template <class T, class Test>
    T FirstPassing(const std::vector<T>& list, const Test& passes) const {
        const auto& self = static_cast<const Subclass&>(*this);
        using Key = decltype(self.Key(std::declval<const T&>()));
        // Each key with its place, which settles equal keys. Mostly one of the first few passes, so picking the
        // lowest left each time costs less than sorting them all.
        std::vector<std::pair<Key, std::size_t>> order;
        order.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) order.emplace_back(self.Key(list[i]), i);
        for (auto next = order.begin(); next != order.end(); ++next) {
            std::iter_swap(next, std::min_element(next, order.end()));
            if (const T& candidate = list[next->second]; passes(candidate)) return candidate;
        }
        return T{};
    }
};

/// Nearest to a point first.
class DistanceSorterVector3 : public KeySorter<DistanceSorterVector3> {
public:
    explicit DistanceSorterVector3(Vec2 point) : pos(point) {}
    float Key(Ref<Object> object) const { return object ? distance(Vec2(object->Position()), pos) : kInfinity; }

private:
    Vec2 pos;
};

/// Nearest to an object first.
class DistanceSorter : public DistanceSorterVector3 {
public:
    explicit DistanceSorter(Ref<Object> from) : DistanceSorterVector3(from->Position()) {}
};

/// Farthest from an object first.
class DistanceSorterDescanding : public KeySorter<DistanceSorterDescanding> {
public:
    explicit DistanceSorterDescanding(Ref<Object> from) : _nearest(from) {}
    float Key(Ref<Object> object) const { return object ? -_nearest.Key(object) : kInfinity; }

private:
    DistanceSorter _nearest;
};

/// Nearest along x first, whichever side of the origin either is on.
class DistanceComparer : public KeySorter<DistanceComparer> {
public:
    explicit DistanceComparer(float x) : baseXPos(x) {}
    float Key(Ref<Object> object) const {
        return object ? std::abs(std::abs(object->Position().x) - std::abs(baseXPos)) : kInfinity;
    }

private:
    float baseXPos;
};

class DistanceDataSorter : public KeySorter<DistanceDataSorter> {
public:
    float Key(const DistanceData& data) const {
        return data.DistanceObject() ? data.DistanceSqrMagnitude() : kInfinity;
    }
};

class ValueSorter : public KeySorter<ValueSorter> {
public:
    int Key(int value) const { return value; }
};

/// Buildings, bosses, elites and mobs alike, items.
class TargetTypeSorter : public KeySorter<TargetTypeSorter> {
public:
    int Key(Ref<Object> object) const;
};

/// Cheapest first. Takes whatever points to a SpawnGroupData.
class SpawnGroupDataComparer : public KeySorter<SpawnGroupDataComparer> {
public:
    template <class Group>
    int Key(const Group& group) const {
        if (!group) return std::numeric_limits<int>::max();
        const int value = group->TotalSpawnValue();
        if (value == 0) Log::Error("Err:: 0 spawn value");
        return value;
    }
};

class SpawnDifferenceComparer : public KeySorter<SpawnDifferenceComparer> {
public:
    int Key(const SpawnDifferenceHelper& helper) const;
};

namespace SpawnerUtils {

template <class Group>
void SortByTotalValue(std::vector<Group>& spawnGroups) {
    SpawnGroupDataComparer().Sort(spawnGroups);
}
inline void SortByDifference(std::vector<SpawnDifferenceHelper>& helper) { SpawnDifferenceComparer().Sort(helper); }

}  // namespace SpawnerUtils
}  // namespace tt
