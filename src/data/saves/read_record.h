#pragma once

#include "data/saves/daily_records.h"
#include "data/saves/save_records.h"
#include "data/saves/save_system.h"
#include "engine/storage/json.h"

namespace tt {

/// Whether a record that has been read could have been written by the game. One that could not is no progress, however
/// well it parses: taken as true, it would overwrite what the other files know.
bool CouldBeWritten(const SaveData& record);
bool CouldBeWritten(const SaveCampaign& record);
/// The daily records are mended stage by stage, so they need only be recognisable, and due no later than the game
/// ever sets them: a time beyond that would keep the same missions for good.
bool CouldBeWritten(const SaveDailyMission& record);
bool CouldBeWritten(const OldSaveDailyMission& record);

namespace detail {

template <class T>
struct KeyFinder {
    const Json::Map& entries;
    bool isFound = false;

    template <auto Pointer>
    void Member(std::string_view name) {
        isFound = isFound || std::ranges::find(entries, name, &Json::Entry::key) != entries.end();
    }
};

/// Whether the object has one of the record's keys at least.
template <Record T>
bool HasAKeyOf(const Json& json) {
    KeyFinder<T> finder{std::get<Json::Map>(json.value)};
    T::VisitMembers(finder);
    return finder.isFound;
}

}  // namespace detail

/// The record in a save file. One that does not fit is set aside, and counts as absent.
template <Record T>
std::optional<T> ReadRecord(std::string_view name) {
    const std::optional<std::string> text = SaveSystem::LoadByPath(name);
    if (!text) return std::nullopt;
    std::optional<T> record;
    if (const std::optional<Json> json = Json::Parse(*text); json && std::holds_alternative<Json::Map>(json->value)) {
        if constexpr (std::same_as<T, SaveDailyMission> || std::same_as<T, OldSaveDailyMission>) {
            if (T read{}; FromJsonValue(read, *json) && detail::HasAKeyOf<T>(*json) && CouldBeWritten(read)) {
                record = std::move(read);
            }
        } else {
            if (T read{}; FromJsonValue(read, *json, JsonFit::Whole) && CouldBeWritten(read)) record = std::move(read);
        }
    }
    if (!record) SaveSystem::SetAside(name);
    return record;
}

}  // namespace tt
