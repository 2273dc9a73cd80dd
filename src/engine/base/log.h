#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace tt::Log {

enum class Severity { Debug, Info, Warning, Error };

void Write(Severity severity, std::string_view text);

/// For developers only: hidden unless the environment variable TT_VERBOSE is set.
template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Something is broken. An error that was not announced fails a test or a journey.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// While it lives, collects warnings and errors instead of printing them. The newest capture gets them all.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    Capture* _outer;
};

}  // namespace tt::Log
