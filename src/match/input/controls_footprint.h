#pragma once

#include "engine/core.h"

namespace tt {

/// Measures where the on-screen controls of the people playing lie, and tells the arena cameras, so that they frame
/// the fight beside and above them rather than under them.
class ControlsFootprint : public Component {
public:
    /// Shares of the screen: x and y how far the controls reach in from the left and the right edge, z how high
    /// they rise from the bottom.
    static Vec3 Measure(const std::vector<Ref<Object>>& areas, Vec2 screen);

    void Check(Problems& problems) const override;

protected:
    void OnFrame() override;

private:
    std::vector<Ref<Object>> _areas;  ///< The rectangles of the sticks and button strips; hidden ones do not count.

    TT_DESCRIBE(ControlsFootprint, Component, _areas)
};

}  // namespace tt
