#include "data/saves/save_warning.h"

#include "data/saves/save_system.h"
#include "engine/storage/set_aside.h"
#include "engine/ui/text.h"

#include <fmt/ranges.h>

#include <filesystem>

namespace tt {
namespace {

constexpr float kSecondsBetweenLooks = 0.5f;

/// What the player lost sight of, in their words.
std::string_view WhatItHeld(const std::string& file) {
    if (file == "save.json") return "Your costumes and choices";
    if (file == "campaign.json") return "Your campaign progress";
    if (file == "newdaily.json" || file == "daily.json") return "Your daily missions";
    if (file == "preferences.json") return "Your settings";
    return "A saved file";
}

std::string Reason(const std::vector<std::string>& paths) {
    std::vector<std::string> kept;
    std::string what;
    for (const std::string& path : paths) {
        const std::string file = std::filesystem::path(path).filename().string();
        const std::string_view held = WhatItHeld(file);
        if (what.find(held) == std::string::npos) {
            what += what.empty() ? std::string(held)
                                 : fmt::format(" and {}{}", char(std::tolower(held[0])), held.substr(1));
        }
        kept.push_back(file + ".damaged");
    }
    return fmt::format(
        "{} could not be read. The game rebuilt what it could from your other saves, and kept the "
        "damaged file as {}.",
        what, fmt::join(kept, ", "));
}

}  // namespace

TT_REGISTER(SaveWarning)

Routine SaveWarning::Watch() {
    while (true) {
        while (!SaveSystem::HasUnwritten()) co_await RealSeconds(kSecondsBetweenLooks);
        _banner->SetActive(true);
        co_await RealSeconds(_secondsShown);
        _banner->SetActive(false);
        co_await RealSeconds(_secondsBetweenReminders);
    }
}

Routine SaveWarning::TellOfDamage() {
    while (true) {
        std::vector<std::string> news = SetAside::TakeNews();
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
