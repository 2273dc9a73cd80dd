/*
 * Turns a script into a flat list of steps in the order of play. Each line is split into words; an
 * include recurses into the named file and adds its steps on the spot, and any other line with
 * words becomes one step. A failure gets the place of each including line put in front on its way
 * out, so its message leads from the outermost file to the faulty line.
 */
#include "journey/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace tt::journey {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kBlanks = " \t\r";

// Expects the line to start with the opening quote and leaves it just after the closing one. Text
// that follows without a blank becomes a word of its own: `"a"b` gives a and b.
std::string TakeQuoted(std::string_view& line) {
    std::string word;
    for (size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '"') {
            line.remove_prefix(i + 1);
            return word;
        }
        const bool escaped = line[i] == '\\' && i + 1 < line.size();
        if (escaped) ++i;
        // Apart from `\n`, an escape yields the character after the backslash, so `\t` gives a
        // plain t.
        word += escaped && line[i] == 'n' ? '\n' : line[i];
    }
    throw Failure("a quote is never closed");
}

// Ends at blanks alone, so a quote or `#` inside a bare word belongs to it: `a#b` is one word.
std::string TakeBare(std::string_view& line) {
    std::string word(line.substr(0, line.find_first_of(kBlanks)));
    line.remove_prefix(word.size());
    return word;
}

// The includers are passed by value, so each holds just the chain down to this file. A file may
// thus be included twice side by side, but not from within itself.
void Append(const fs::path& file, std::vector<fs::path> includers, std::vector<Step>& steps) {
    std::ifstream in(file);
    if (!in || fs::is_directory(file)) throw Failure(fmt::format("cannot read {}", file.string()));
    if (std::ranges::count(includers, fs::canonical(file))) {
        throw Failure(fmt::format("{} includes itself", file.string()));
    }
    includers.push_back(fs::canonical(file));

    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string where = fmt::format("{}:{}", file.string(), number);
        try {
            const std::vector<std::string> words = SplitWords(line);
            if (words.empty()) continue;
            if (words[0] != "include") {
                steps.push_back({where, line, words[0], {words.begin() + 1, words.end()}});
            } else if (words.size() == 2) {
                Append(file.parent_path() / words[1], includers, steps);
            } else {
                throw Failure("usage: include FILE");
            }
        } catch (const Failure& failure) {
            throw Failure(fmt::format("{}: {}", where, failure.what()));
        }
    }
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    while (true) {
        // With nothing but blanks left the search gives npos, which the minimum turns into the
        // whole length.
        line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
        if (line.empty() || line.front() == '#') return words;
        words.push_back(line.front() == '"' ? TakeQuoted(line) : TakeBare(line));
    }
}

std::vector<Step> ReadScript(const fs::path& file) {
    std::vector<Step> steps;
    Append(file, {}, steps);
    return steps;
}

}  // namespace tt::journey
