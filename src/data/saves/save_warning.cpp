#include "data/saves/save_warning.h"

#include "data/saves/save_system.h"
#include "engine/storage/preferences.h"
#include "engine/storage/set_aside.h"
#include "engine/ui/text.h"

#include <fmt/ranges.h>

#include <filesystem>

namespace tt {
namespace {

constexpr float kSecondsBetweenLooks = 0.5f;

/// What the file held, in the player's words.
std::string_view WhatItHeld(std::string_view file) {
    if (file == SaveSystem::SAVE_FILE.substr(1)) return "your costumes and choices";
    if (file == SaveSystem::SAVE_CAMPAIGN.substr(1)) return "your campaign progress";
    if (file == SaveSystem::SAVE_NEW_DAILY.substr(1) || file == SaveSystem::SAVE_DAILY.substr(1)) {
        return "your daily missions";
    }
    if (file == "preferences.json") return "your settings";
    return "a saved file";
}

std::string Reason(const std::vector<SetAside::Kept>& news) {
    std::vector<std::string_view> held;
    std::vector<std::string> refuges;
    for (const SetAside::Kept& kept : news) {
        const std::string_view what = WhatItHeld(std::filesystem::path(kept.path).filename().string());
        if (std::ranges::find(held, what) == held.end()) held.push_back(what);
        refuges.push_back(std::filesystem::path(kept.refuge).filename().string());
    }
    std::string reason = fmt::format("{} could not be read.", fmt::join(held, " and "));
    reason[0] = static_cast<char>(std::toupper(reason[0]));
    return fmt::format("{} The game rebuilt what it could from your other saves, and kept the damaged {} as {}.",
                       reason, refuges.size() == 1 ? "file" : "files", fmt::join(refuges, ", "));
}

}  // namespace

TT_REGISTER(SaveWarning)

Routine SaveWarning::Watch() {
    while (true) {
        while (!SaveSystem::HasUnwritten() && !Preferences::IsUnwritten()) co_await RealSeconds(kSecondsBetweenLooks);
        _banner->SetActive(true);
        co_await RealSeconds(_secondsShown);
        _banner->SetActive(false);
        co_await RealSeconds(_secondsBetweenReminders);
    }
}

Routine SaveWarning::TellOfDamage() {
    while (true) {
        std::vector<SetAside::Kept> news = SetAside::TakeNews();
        if (news.empty()) {
            co_await RealSeconds(kSecondsBetweenLooks);
            continue;
        }
        // What is set aside while the notice is up joins it, rather than coming after it.
        co_await RealSeconds(kSecondsBetweenLooks);
        std::ranges::move(SetAside::TakeNews(), std::back_inserter(news));
        _noticeReason->SetText(Reason(news));
        _notice->SetActive(true);
        co_await RealSeconds(_secondsShown);
        _notice->SetActive(false);
    }
}

}  // namespace tt
