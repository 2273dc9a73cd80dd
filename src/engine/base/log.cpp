/*
 * Sends a message either to the newest Capture or to a logger on standard error. Captures form a
 * chain through `_outer`, so they have to be destroyed in the reverse order of their creation.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <cstdlib>
#include <utility>

namespace tt::Log {
namespace {

Capture* newestCapture = nullptr;

spdlog::logger MakeLogger() {
    spdlog::logger logger("game", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    logger.set_pattern("%^%l%$: %v");
    logger.set_level(std::getenv("TT_VERBOSE") ? spdlog::level::debug : spdlog::level::info);
    return logger;
}

}  // namespace

void Write(Severity severity, std::string_view text) {
    // Debug and Info messages go to the logger even while a capture lives.
    if (newestCapture && severity >= Severity::Warning) {
        (severity == Severity::Error ? newestCapture->errors : newestCapture->warnings).emplace_back(text);
        return;
    }
    static spdlog::logger logger = MakeLogger();
    // Indexed by Severity, so the order must match that enumeration.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    logger.log(kLevels[static_cast<int>(severity)], text);
}

Capture::Capture() : _outer(std::exchange(newestCapture, this)) {}

Capture::~Capture() { newestCapture = _outer; }

}  // namespace tt::Log
