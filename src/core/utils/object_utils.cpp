/*
 * Waits, then calls the action, held by value throughout the wait.
 */
#include "core/utils/object_utils.h"

namespace tt {

Routine DelayUtils::Delay(float delay, std::function<void()> action) {
    co_await Seconds(delay);
    if (action) action();
}

}  // namespace tt
