#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tt::journey {

/// Ends a journey, saying what went wrong. The runner adds the line.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One line of a script.
struct Step {
    std::string where;  ///< "file:line".
    std::string line;
    std::string command;
    std::vector<std::string> arguments;
};

/// Splits a line at spaces. Double quotes keep words together, and `\"`, `\\` and `\n` work inside them. Outside them
/// `#` starts a comment.
std::vector<std::string> SplitWords(std::string_view line);

/// Reads a script, with every `include FILE` replaced by the steps of that file, found from the one that names it.
std::vector<Step> ReadScript(const std::filesystem::path& file);

}  // namespace tt::journey
