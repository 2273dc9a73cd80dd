/*
 * Shows or hides a notice panel according to the token state in RuntimeData. Each time the data is
 * loaded, Refresh plays the reset clip, waits for delayTime, and lets Show decide.
 */
#include "menus/widgets/notification.h"

#include "core/utils/object_utils.h"
#include "data/state/runtime_data.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"

namespace tt {

TT_REGISTER(Notification)

void Notification::OnStart() { OnDataLoaded.Add(this, &Notification::Refresh); }

void Notification::SetCurrentOrientationType(NotificationOrientationType type) {
    currentOrientationType = type;
    imgPanel->Owner()->SetLocalAngles(orientation.at(static_cast<int>(type)).rotation);
}

void Notification::PlayAnimationOneShot(std::string_view name) { thisAnimation->Play(name); }

void Notification::Refresh() {
    // The event can arrive while the object is inactive; then no clip is played and no delay
    // started.
    if (!Owner()->IsActive()) return;
    PlayAnimationOneShot(resetAnimationName);
    Start(DelayUtils::Delay(delayTime, [this] { Show(); }));
}

void Notification::Show() {
    // Applies the stored orientation again, so the panel is turned the right way before it
    // appears.
    SetCurrentOrientationType(currentOrientationType);
    // Read after the delay, so the decision rests on the state at that moment.
    const bool isWaiting = !RuntimeData::Instance()->IsTokenNotCollected();
    objPanel->SetActive(isWaiting);
    if (isWaiting) PlayAnimationOneShot(idleAnimationName);
}

}  // namespace tt
