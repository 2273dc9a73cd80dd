#pragma once

#include "engine/core.h"

namespace tt {

BOOST_DEFINE_ENUM_CLASS(GroundTypes, Slop, Wall)

/// Marks a piece of ground. Its origin lies on a top that can be stood on: a fighter revived after a fall goes there.
class GroundType : public Component {
public:
    GroundTypes type = GroundTypes::Wall;

    void Check(Problems& problems) const override;

    TT_DESCRIBE(GroundType, Component, type)
};

}  // namespace tt
