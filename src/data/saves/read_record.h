#pragma once

#include "data/saves/save_system.h"
#include "engine/storage/json.h"

namespace tt {

/// The record in a save file. One that does not fit is set aside, and counts as absent.
template <Record T>
std::optional<T> ReadRecord(std::string_view name) {
    const std::optional<std::string> text = SaveSystem::LoadByPath(name);
    if (!text) return std::nullopt;
    std::optional<T> record = FromJson<T>(*text);
    if (!record) SaveSystem::SetAside(name);
    return record;
}

}  // namespace tt
