/*
 * Keeps the table of slots through which handles find their entities. The constructor of Entity
 * takes a slot, and Retire empties it and raises its generation, so older handles no longer match.
 */
#include "engine/base/ref.h"

#include "engine/base/log.h"
#include "engine/base/names.h"
#include "engine/content/type_info.h"

#include <stdexcept>

namespace tt {
namespace {

constexpr detail::Slot kNoSlot;

/// Generations run on from world to world, so a Ref left over from an earlier one stays dead.
struct SlotTable {
    // Slot 0 is never given out, so a default Handle finds no entity.
    std::vector<detail::Slot> all{kNoSlot};
    std::vector<std::uint32_t> free;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

}  // namespace

// Set at compile time, so an empty Ref can be tested even before the table exists.
constinit const detail::Slot* detail::slots = &kNoSlot;

Entity::Entity() {
    SlotTable& table = Table();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.all.size()));
        table.all.emplace_back();
        // Growing may move the slots, and Handle::Find reads through this pointer.
        detail::slots = table.all.data();
    }
    const std::uint32_t slot = table.free.back();
    table.free.pop_back();
    table.all[slot].entity = this;
    _handle = {slot, table.all[slot].generation};
}

Entity::~Entity() { Retire(); }

void Entity::Retire() {
    // The destructor comes here again after an early Retire; without this test the slot would be
    // freed twice.
    if (!_handle.Find()) return;
    SlotTable& table = Table();
    table.all[_handle.slot] = {nullptr, _handle.generation + 1};
    table.free.push_back(_handle.slot);
}

void detail::ThrowMissing(const std::type_info& type, bool wasSet) {
    throw std::logic_error(
        fmt::format("used a reference to {} that was {}", ClassName(type), wasSet ? "destroyed" : "never set"));
}

void detail::ReportAbandoned(const Entity& owner, const std::exception& reason) {
    Log::Error("{} ({}): {}", owner.DebugPath(), owner.Reflect().name, reason.what());
}

}  // namespace tt
