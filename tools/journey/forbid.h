#pragma once

#include <string>

namespace tt::journey {

/// Takes this user's leave to open the file away, or gives it back, as a careless copy or a change of owner does. The
/// superuser may open any file, so while any file is forbidden it gives up that power on the calling thread.
void Forbid(const std::string& path, bool isForbidden);

}  // namespace tt::journey
