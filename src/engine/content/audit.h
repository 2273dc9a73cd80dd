#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tt {

struct WorldSettings;

struct Audit {
    int files = 0;
    std::vector<std::string> mistakes;  ///< Each once, beginning with its file and line.
    std::vector<std::string_view> unusedComponents;
};

/// Loads every content file below a folder ("" for all) and applies the Check of everything in them.
Audit AuditContent(std::string_view folder);

/// Audits all content in a world of its own, which has ended on return, and throws a runtime_error that lists every
/// mistake. The game does so before it starts, so that content which content-check refuses stops it at once, with the
/// check's own messages, instead of failing in play.
void RefuseFaultyContent(const WorldSettings& settings);

}  // namespace tt
