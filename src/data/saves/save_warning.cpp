/*
 * Tells the player about trouble with the saves through two endless routines. Watch polls for
 * progress that has not reached the disk and shows a banner at intervals while that lasts.
 * TellOfDamage collects the files that SetAside reports, splits them into those that may not be
 * opened and those that were damaged, and shows one notice for each group before marking it as
 * told.
 */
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
    // The constants begin with a slash and FileName gives none, so "/save.json" is compared as
    // "save.json".
    if (file == SaveSystem::SAVE_FILE.substr(1)) return "your costumes and choices";
    if (file == SaveSystem::SAVE_CAMPAIGN.substr(1)) return "your campaign progress";
    if (file == SaveSystem::SAVE_NEW_DAILY.substr(1) || file == SaveSystem::SAVE_DAILY.substr(1)) {
        return "your daily missions";
    }
    if (file == "preferences.json") return "your settings";
    return "a saved file";
}

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

/// What the files held, once each, joined by "and".
std::string WhatTheyHeld(const std::vector<SetAside::Kept>& news) {
    // The views point to string literals, so they stay valid after the temporary file names are
    // gone.
    std::vector<std::string_view> held;
    for (const SetAside::Kept& kept : news) {
        const std::string_view what = WhatItHeld(FileName(kept.path));
        // Compares the phrases, not the files: daily.json and newdaily.json together yield "your
        // daily missions" once.
        if (std::ranges::find(held, what) == held.end()) held.push_back(what);
    }
    return fmt::format("{}", fmt::join(held, " and "));
}

std::string DamagedReason(const std::vector<SetAside::Kept>& news) {
    std::vector<std::string> refuges;
    for (const SetAside::Kept& kept : news) refuges.push_back(FileName(kept.refuge));
    std::string reason = WhatTheyHeld(news) + " could not be read.";
    // The appended words ensure that there is a first character. "your settings could not be
    // read." becomes "Your settings could not be read."
    reason[0] = static_cast<char>(std::toupper(reason[0]));
    return fmt::format("{} The game rebuilt what it could from your other saves, and kept the damaged {} as {}.",
                       reason, refuges.size() == 1 ? "file" : "files", fmt::join(refuges, ", "));
}

std::string DeniedReason(const std::vector<SetAside::Kept>& news) {
    std::vector<std::string> files;
    for (const SetAside::Kept& kept : news) files.push_back(FileName(kept.path));
    // Counts files, not phrases, so two daily files still read "They are left as they are".
    const bool isOne = files.size() == 1;
    return fmt::format(
        "The game may not open {}, so {} cannot be read. {} left as {} and nothing is written over {}: "
        "what you win now lasts until you quit. Let the game read and write {}, and start it again.",
        fmt::join(files, " and "), WhatTheyHeld(news), isOne ? "It is" : "They are", isOne ? "it is" : "they are",
        isOne ? "it" : "them", isOne ? "the file" : "the files");
}

}  // namespace

TT_REGISTER(SaveWarning)

Routine SaveWarning::Watch() {
    // The state is looked at only between banners. One that is up stays for its full time even if
    // the disk recovers meanwhile, and the next reminder is then skipped.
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
        if (SetAside::Untold().empty()) {
            co_await RealSeconds(kSecondsBetweenLooks);
            continue;
        }
        // News that comes together, as at a start, is told together.
        co_await RealSeconds(kSecondsBetweenLooks);
        // Fetched again after the pause to include what arrived during it. News that comes while a
        // notice is up is not in this copy, so it stays untold until the next round.
        const std::vector<SetAside::Kept> news = SetAside::Untold();
        std::vector<SetAside::Kept> denied, damaged;
        // An empty refuge marks a file that was left in place because it may not be opened; a
        // damaged one has the name it was moved to.
        for (const SetAside::Kept& kept : news) (kept.refuge.empty() ? denied : damaged).push_back(kept);
        // The tuples hold pointers, so the lists are not copied. Denied files are told first, and
        // an empty group shows no notice.
        for (const auto& [told, heading, reason] : {std::tuple(&denied, "A saved file cannot be opened", &DeniedReason),
                                                    std::tuple(&damaged, "A saved file was damaged", &DamagedReason)}) {
            if (told->empty()) continue;
            _noticeHeading->SetText(heading);
            _noticeReason->SetText(reason(*told));
            _notice->SetActive(true);
            co_await RealSeconds(_secondsShown);
            _notice->SetActive(false);
            // Only now has the player been told: a game that ends before tells them at its next start.
            SetAside::Told(*told);
        }
    }
}

}  // namespace tt
