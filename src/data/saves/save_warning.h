#pragma once

#include "core/singleton.h"

namespace tt {

/// Tells the player that the disk refuses the saves, and reminds them now and then for as long as it does.
class SaveWarning : public AppSingleton<SaveWarning> {
protected:
    void Initialize() override {}
    void OnStart() override { Start(Watch()); }

private:
    Routine Watch();

    Ref<Object> _banner;
    float _secondsShown = 10;
    float _secondsBetweenReminders = 300;

    TT_DESCRIBE(SaveWarning, Component, _banner, _secondsShown, _secondsBetweenReminders)
};

}  // namespace tt
