#include "core/behaviours/lifetime.h"

namespace tt {
namespace {

constexpr std::string_view kDisableCall = "DisableEffect";

}  // namespace

TT_REGISTER(SelfDisable)
TT_REGISTER(SelfDestroy)
TT_REGISTER(EffectDisable)

void SelfDisable::OnEnable() {
    StopAllRoutines();
    currentTimeDisable = timeToDisable;
    Start(CountDown());
}

void SelfDisable::OnDisable() {
    // Also when only a parent was switched off: the effect must not come back with it.
    currentTimeDisable = 0;
    Owner()->SetActive(false);
}

Routine SelfDisable::CountDown() {
    while (currentTimeDisable > 0) {
        currentTimeDisable -= Time::Delta();
        co_await EndOfFrame();
    }
    Owner()->SetActive(false);
}

void EffectDisable::OnEnable() {
    // A call left over from a use that ended early would cut this one short.
    CancelCalls(kDisableCall);
    CallAfter(disableTimer, kDisableCall, [this] { DisableEffect(); });
}

}  // namespace tt
