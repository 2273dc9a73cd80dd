#pragma once

#include <functional>
#include <map>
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

/// Why a component type that no content uses stays so, and the line of the list that says it.
struct UnusedReason {
    std::string reason;
    int line = 0;
};
using UnusedReasons = std::map<std::string, UnusedReason, std::less<>>;

/// Reads the rows of a Markdown table whose first cell names a type, bare or in backticks, and whose second says why
/// no content uses it. Other lines, the heading row and the rule under it are passed over. A type named twice is a
/// mistake, as is a row without a reason.
UnusedReasons ReadUnusedReasons(std::string_view text, std::string_view listName, std::vector<std::string>& mistakes);

/// Holds a list of reasons to the audit: a type that no content uses must have a reason, and a type on the list must
/// be a component type that no content uses, so that the list neither lags behind a new type nor outlives a use.
std::vector<std::string> CheckUnusedReasons(const Audit& audit, const UnusedReasons& reasons,
                                            std::string_view listName);
/// Audits all content in a world of its own, which has ended on return, and throws a runtime_error that lists every
/// mistake. The game does so before it starts, so that content which content-check refuses stops it at once, with the
/// check's own messages, instead of failing in play.
void RefuseFaultyContent(const WorldSettings& settings);

}  // namespace tt
