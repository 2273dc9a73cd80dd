#pragma once

#include "engine/core.h"

namespace tt {

/// The folders of one section, under which the builder and the spawners put what belongs to it.
class SectionBase : public Component {
public:
    Ref<Object> boundary;              ///< The walls.
    Ref<Object> doorNext;              ///< The exit, set by the builder; the last section has none.
    Ref<Object> platform;              ///< The chunks.
    Ref<Object> presetUnit;            ///< Placed units, and those that other units release.
    Ref<Object> specifiedUnitDefeat;   ///< Targets and what the nests release. Carries a SpecifiedUnit.
    Ref<Object> specifiedUnitProtect;  ///< Carries a SpecifiedUnit.

    TT_DESCRIBE(SectionBase, Component, boundary, platform, presetUnit, specifiedUnitDefeat, specifiedUnitProtect)
};

}  // namespace tt
