#pragma once

#include "engine/core.h"

#include <vector>

namespace tt {

BOOST_DEFINE_ENUM_CLASS(SpecialPlatformType, TreeBranch, MobGround, PlayerGround)

/// A platform that only some kinds of unit can stand on.
class SpecialPlatform : public Component {
public:
    SpecialPlatformType PlatformType() const { return _platformType; }

private:
    SpecialPlatformType _platformType = SpecialPlatformType::TreeBranch;

    TT_DESCRIBE(SpecialPlatform, Component, _platformType)
};

/// The kinds of special platform that a unit may use.
class SpecialPlatformUser : public Component {
public:
    bool CanUse(SpecialPlatformType type) const;

private:
    std::vector<SpecialPlatformType> _usableSpecialPlatform;

    TT_DESCRIBE(SpecialPlatformUser, Component, _usableSpecialPlatform)
};

}  // namespace tt
