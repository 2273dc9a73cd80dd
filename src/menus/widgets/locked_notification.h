#pragma once

#include "engine/core.h"

namespace tt {

class Button;

/// Lies over a button. While that one is locked it takes the taps, and answers them with a notice.
class LockedNotification : public Component {
public:
    void TriggerNotification();
    void DirectClose();
    /// Follows the button for another few seconds.
    void HoldCheckUpdate();
    /// For finding out what lies under the pointer while the notice shows.
    void HideIfClickedOutside(Ref<Object> panel);

    void Check(Problems& problems) const override;

protected:
    void OnCreate() override { notification->SetActive(false); }
    void OnEnable() override;
    void OnStart() override { HoldCheckUpdate(); }
    void OnDisable() override;

private:
    Routine WatchLock();
    Routine CloseWhenRead();
    Routine Close();

    Ref<Button> btnLocked;
    Ref<Object> notification;  ///< Its animator has the trigger "Close".
    bool needUpdateOnEnable = true;
    RoutineHandle _watch;
    RoutineHandle _reading;

    TT_DESCRIBE(LockedNotification, Component, btnLocked, notification, needUpdateOnEnable, TriggerNotification,
                DirectClose, HoldCheckUpdate, HideIfClickedOutside)
};

}  // namespace tt
