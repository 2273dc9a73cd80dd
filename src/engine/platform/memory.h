#pragma once

namespace tt {

/// Makes this run give freed memory back to the system. Otherwise the holes left by unpacked textures and parsed
/// content stay with the process, and add a quarter to its size.
void KeepMemoryTight();

}  // namespace tt
