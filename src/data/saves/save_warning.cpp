#include "data/saves/save_warning.h"

#include "data/saves/save_system.h"

namespace tt {

TT_REGISTER(SaveWarning)

Routine SaveWarning::Watch() {
    constexpr float kSecondsBetweenLooks = 0.5f;
    while (true) {
        while (!SaveSystem::HasUnwritten()) co_await RealSeconds(kSecondsBetweenLooks);
        _banner->SetActive(true);
        co_await RealSeconds(_secondsShown);
        _banner->SetActive(false);
        co_await RealSeconds(_secondsBetweenReminders);
    }
}

}  // namespace tt
