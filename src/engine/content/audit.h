#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tt {

struct Audit {
    int files = 0;
    std::vector<std::string> mistakes;  ///< Each once, beginning with its file and line.
    std::vector<std::string_view> unusedComponents;
};

/// Loads every content file below a folder ("" for all) and applies the Check of everything in them.
Audit AuditContent(std::string_view folder);

}  // namespace tt
