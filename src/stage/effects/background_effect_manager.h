#pragma once

#include "engine/core.h"

#include <string_view>
#include <vector>

namespace tt {

/// Plays pooled effects on the numbered parts of one backdrop.
class BackgroundEffectManager : public Component {
public:
    /// A part that this backdrop lacks is ignored.
    void ActivateEffect(std::string_view fxName, int backgroundIndex, float duration);

private:
    std::vector<Ref<Object>> _backgroundParts;

    TT_DESCRIBE(BackgroundEffectManager, Component, _backgroundParts)
};

}  // namespace tt
