#pragma once

#include "engine/core.h"

#include <vector>

namespace tt {

/// A component that brings templates of its own into play, such as the effect of a skill, the brood of a nest or the
/// item in a crate, so that what they draw can be made ready before the fight.
class BringsOn {
public:
    /// Appends them, null ones included.
    virtual void AddBroughtOn(std::vector<Ref<Object>>& templates) const = 0;

protected:
    ~BringsOn() = default;
};

}  // namespace tt
