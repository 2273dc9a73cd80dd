/*
 * Gathers the sortables of one view into lists, list 0 for those in no group and one more for each
 * group met, then sorts and draws them. Begin must come first in each view: it makes list 0 and
 * raises the pass number, which tells a group that its list index is out of date. DrawMembers
 * starts at list 0 and steps into a group's list where the group itself stands, handing tint and
 * flash down.
 */
#include "engine/render/sorter.h"

#include <algorithm>

namespace tt {
namespace {

/// Depths closer than one step count as equal, so that the rounding in a mirrored body does not reorder it.
constexpr float kDepthSteps = 256;

/// Layer, order and depth in one number, each moved into the positive.
std::uint64_t PlaceOf(const Sortable& sortable) {
    constexpr int kHalf = 1 << 23;
    // Clamped to 24 bits so that no field spills into the next. Order 0 becomes 8388608; z = 2
    // gives a nearness of -512, so farther things get the smaller number.
    const auto field = [](int value) {
        return static_cast<std::uint64_t>(Clamp<std::int64_t>(value, -kHalf, kHalf - 1) + kHalf);
    };
    const int nearness = RoundToInt(-sortable.Position().z * kDepthSteps);
    return static_cast<std::uint64_t>(sortable.sortingLayer.rank + 0x8000) << 48 | field(sortable.order) << 24 |
           field(nearness);
}

}  // namespace

void Sorter::Begin() {
    ++_pass;
    _listsInUse = 0;
    NewList();
}

std::size_t Sorter::NewList() {
    if (_listsInUse == _lists.size()) _lists.emplace_back();
    _lists[_listsInUse].clear();
    return _listsInUse++;
}

void Sorter::Enlist(Sortable& sortable, bool isGroup) {
    SortingGroup* group = sortable.Group().TryGet();
    // The first member met in a pass enlists its group, which in turn does so for the group around
    // it.
    if (group && group->_sortedIn != _pass) {
        group->_sortedIn = _pass;
        group->_members = NewList();
        Enlist(*group, /*isGroup=*/true);
    }
    _lists[group ? group->_members : 0].push_back({PlaceOf(sortable), sortable._age, isGroup, &sortable});
}

void Sorter::DrawMembers(std::size_t members, DrawList& list, Color tint, float flash) {
    std::ranges::sort(_lists[members], [](const Item& a, const Item& b) {
        return a.place != b.place ? a.place < b.place : a.age < b.age;
    });
    for (const Item& item : _lists[members]) {
        Sortable& sortable = *item.sortable;
        // Set anew for each item, because a nested group leaves its last member's tint in the
        // list.
        list.tint = tint * sortable.tint;
        list.flash = std::max(flash, sortable.flash);
        if (list.tint.a <= 0) continue;
        if (item.isGroup) {
            DrawMembers(static_cast<SortingGroup&>(sortable)._members, list, list.tint, list.flash);
        } else {
            Guarded(sortable, [&] { static_cast<Renderer&>(sortable).Draw(list); });
        }
    }
}

}  // namespace tt
