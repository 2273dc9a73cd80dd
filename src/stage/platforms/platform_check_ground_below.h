#pragma once

#include "engine/core.h"

namespace tt {

/// Turns a one-way platform into ground when there is nothing below it, so that nobody drops into the void.
class PlatformCheckGroundBelow : public Component {
protected:
    void OnStart() override;

private:
    bool HasFloorBelow() const;

    bool _isNotFallOverPlatform = false;  ///< Never to be dropped through, though it can still be jumped through.

    TT_DESCRIBE(PlatformCheckGroundBelow, Component, _isNotFallOverPlatform)
};

}  // namespace tt
