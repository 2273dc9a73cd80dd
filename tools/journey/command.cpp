/*
 * Keeps the table of commands and checks the words of a step against it. Command constants enter
 * themselves when they are constructed, For finds the one that a step names, and the parsers turn
 * its words into values. Bad input ends in a Failure that quotes the word or shows the usage.
 */
#include "journey/command.h"

#include <charconv>
#include <cstdio>

#include "engine/base/names.h"

namespace tt::journey {

namespace {

constexpr int kLongestSide = 8192;

// A static inside a function is built on first use, so constants in other files can register in
// whatever order they are initialised.
std::map<std::string, const Command*>& Commands() {
    static std::map<std::string, const Command*> commands;
    return commands;
}

}  // namespace

float Arguments::Number(size_t index) const {
    const std::string_view word = Word(index);
    float number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // Parsing stops at the first character that does not fit, so "3s" yields 3 but ends early and
    // is refused. "inf" and "nan" do parse, hence the test for a finite number.
    if (error != std::errc() || end != word.end() || !std::isfinite(number)) {
        throw Failure(fmt::format("\"{}\" is not a number", word));
    }
    return number;
}

bool Arguments::Switch(size_t index) const {
    const std::string& word = Word(index);
    if (word != "on" && word != "off") throw Failure(fmt::format("\"{}\" is neither on nor off", word));
    return word == "on";
}

Command::Command(std::string_view usage, void (*perform)(Run&, const Arguments&), Kind kind)
    : usage(usage), perform(perform), kind(kind) {
    Commands().emplace(usage.substr(0, usage.find(' ')), this);
}

const Command& Command::For(const Step& step) {
    const auto found = Commands().find(step.command);
    if (found == Commands().end()) {
        std::vector<std::string> valid;
        for (const auto& [name, command] : Commands()) valid.push_back(name);
        throw Failure(UnknownName("command", step.command, valid));
    }
    const Command& command = *found->second;
    // Spaces count the arguments: "drag NAME RIGHT UP [SECONDS]" has four and one bracket, so
    // three or four words are accepted.
    const auto most = std::ranges::count(command.usage, ' '), given = std::ssize(step.arguments);
    if (given > most || given < most - std::ranges::count(command.usage, '[')) {
        throw Failure(fmt::format("usage: {}", command.usage));
    }
    return command;
}

LocalTime ParseDate(const std::string& text) {
    CalendarTime c;
    char extra = 0;
    const int read = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &c.year, &c.month, &c.day, &c.hour,
                                 &c.minute, &c.second, &extra);
    const std::optional<LocalTime> time = read == 6 ? Clock::FromCalendar(c) : std::nullopt;
    if (!time) throw Failure(fmt::format("\"{}\" is not a date like 2027-01-31T23:59:00", text));
    return *time;
}

glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size;
    char extra = 0;
    const int read = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra);
    // "1280x720p" reads three items and fails. The count is tested first because a failed read may
    // leave a side unset.
    if (read != 2 || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLongestSide) {
        throw Failure(fmt::format("\"{}\" is not a size like 1280x720", text));
    }
    return size;
}

}  // namespace tt::journey
