/*
 * Keeps the request in one atomic flag for the whole process, so any thread may set it.
 */
#include "engine/platform/leaving.h"

#include <atomic>

namespace tt::Leaving {
namespace {

std::atomic<bool> requested = false;

}  // namespace

void Request() { requested = true; }
bool IsRequested() { return requested; }
void Forget() { requested = false; }

}  // namespace tt::Leaving
