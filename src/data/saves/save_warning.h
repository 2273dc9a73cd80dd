#pragma once

#include "core/singleton.h"

namespace tt {

class Text;

/// Tells the player that the disk refuses the saves, and reminds them now and then for as long as it does. Tells them
/// too, once, of each file that was damaged and has been set aside, and of each that the game may not open.
class SaveWarning : public AppSingleton<SaveWarning> {
protected:
    void Initialize() override {}
    void OnStart() override {
        Start(Watch());
        Start(TellOfDamage());
    }

private:
    Routine Watch();
    Routine TellOfDamage();

    Ref<Object> _banner;
    Ref<Object> _notice;
    Ref<Text> _noticeHeading;
    Ref<Text> _noticeReason;
    float _secondsShown = 10;
    float _secondsBetweenReminders = 300;

    TT_DESCRIBE(SaveWarning, Component, _banner, _notice, _noticeHeading, _noticeReason, _secondsShown,
                _secondsBetweenReminders)
};

}  // namespace tt
