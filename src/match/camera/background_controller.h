#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/core.h"

namespace tt {

class BackgroundEffectManager;
enum class ScreenType;

/// Shows one set of backdrops for each view of the screen layout.
class BackgroundController : public SceneSingleton<BackgroundController> {
public:
    /// Plays a pooled effect on that part of every set that shows.
    void ActivateEffect(const std::string& fxName, int backgroundIndex, float duration);

    void Check(Problems& problems) const override;

protected:
    void OnSingletonCreate() override;

private:
    void OnScreenTypeChange(ScreenType screenType);

    std::vector<Ref<Object>> objActive;  ///< For a single view, then for each half of a split screen.
    std::vector<Ref<BackgroundEffectManager>> backgroundEffectManagers;

    TT_DESCRIBE(BackgroundController, Component, objActive, backgroundEffectManagers)
};

}  // namespace tt
