/*
 * Covers a button with a CanvasGroup while that button is locked, and runs the notice that
 * explains the lock. Two routines work side by side: _watch copies the button's state to the cover
 * for a limited time, and _reading times the closing of the notice. Each handle is stopped before
 * it is replaced where an old routine could still interfere. Disabling skips the closing clip and
 * hides the notice at once.
 */
#include "menus/widgets/locked_notification.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace tt {

TT_REGISTER(LockedNotification)

namespace {
// A lock only changes while a screen is opening, so five seconds of watching are enough.
constexpr int kWatchPasses = 50;
constexpr float kWatchInterval = 0.1f;
constexpr float kReadingSeconds = 10;
// The notice is hidden when this runs out, so a longer closing clip would be cut off.
constexpr float kClosingSeconds = 0.34f;
}  // namespace

void LockedNotification::OnEnable() {
    // On the first enabling OnStart asks for a watch as well; HoldCheckUpdate stops the earlier
    // one, so only one is left running.
    if (needUpdateOnEnable) HoldCheckUpdate();
}

// There is no time left for the closing clip.
void LockedNotification::OnDisable() {
    if (notification) notification->SetActive(false);
}

void LockedNotification::TriggerNotification() {
    // A tap while the notice is up, even while it is closing, neither restarts it nor extends its
    // ten seconds.
    if (notification->IsActive()) return;
    notification->SetActive(true);
    _reading = Start(CloseWhenRead());
}

void LockedNotification::DirectClose() {
    // Otherwise the old countdown would go on and could later close a notice opened afresh.
    _reading.Stop();
    _reading = Start(Close());
}

void LockedNotification::HoldCheckUpdate() {
    _watch.Stop();
    _watch = Start(WatchLock());
}

void LockedNotification::HideIfClickedOutside(Ref<Object> /*panel*/) {
    if (!notification->IsActive() || Input::Fingers().empty()) return;
    const Vec2 point = Camera::Main()->ScreenToWorld(Input::Fingers().front().position);
    if (const Ref<Collider> hit = Physics::OverlapCircle(point, 0.01f, LayerMask::Everything())) {
        Log::Debug("This hit at {}", hit->Owner()->Name());
    }
}

Routine LockedNotification::WatchLock() {
    // Also ends early once the button no longer exists.
    for (int pass = 0; pass < kWatchPasses && btnLocked; ++pass) {
        const Ref<CanvasGroup> group = Get<CanvasGroup>();
        const bool isLocked = !btnLocked->interactable;
        group->alpha = isLocked ? 1 : 0;
        // Touchable only while locked: then the cover takes the taps, and otherwise it is
        // invisible and lets them through to the button.
        group->interactable = group->touchable = isLocked;
        co_await RealSeconds(kWatchInterval);
    }
}

Routine LockedNotification::CloseWhenRead() {
    co_await RealSeconds(kReadingSeconds);
    // Runs inside the routine held by _reading, so DirectClose can also stop it halfway through
    // the closing.
    co_await Close();
}

Routine LockedNotification::Close() {
    notification->Get<Animator>()->SetTrigger("Close");
    co_await RealSeconds(kClosingSeconds);
    notification->SetActive(false);
}

void LockedNotification::Check(Problems& problems) const {
    problems.Require(static_cast<bool>(Get<CanvasGroup>()), "needs a CanvasGroup beside it");
    problems.Require(notification && notification->Get<Animator>(), "needs a notification with an Animator");
}

}  // namespace tt
