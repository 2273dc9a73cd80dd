#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "journey/run.h"
#include "journey/script.h"

namespace tt::journey {

/// The words after a command's name. One that is not what is asked for throws a Failure.
class Arguments {
public:
    explicit Arguments(const std::vector<std::string>& words) : _words(words) {}

    size_t Count() const { return _words.size(); }
    const std::string& Word(size_t index) const { return _words.at(index); }
    float Number(size_t index) const;
    float NumberOr(size_t index, float otherwise) const { return index < _words.size() ? Number(index) : otherwise; }
    /// "on" or "off".
    bool Switch(size_t index) const;

private:
    const std::vector<std::string>& _words;
};

/// Defining one as a constant, in any file below tools/journey, adds it to the language.
struct Command {
    /// A set-up command does not launch the game, so that it can act before the first scene.
    enum class Kind { Play, SetUp };

    /// `usage` is the name and one word for each argument, in brackets if optional: "until NAME [SECONDS]".
    Command(std::string_view usage, void (*perform)(Run& run, const Arguments& arguments), Kind kind = Kind::Play);

    /// Throws a Failure for an unknown command or a wrong number of arguments.
    static const Command& For(const Step& step);

    std::string_view usage;
    void (*perform)(Run& run, const Arguments& arguments);
    Kind kind;
};

/// "2027-01-31T23:59:00".
LocalTime ParseDate(const std::string& text);
/// "1280x720".
glm::ivec2 ParseSize(const std::string& text);

}  // namespace tt::journey
