#pragma once

#include <string>

#include "core/game_types.h"

namespace tt {

class SectionData;

namespace GetAreaStageName {

/// What a section asks, in a line.
std::string GetAreaSectionQuest(const SectionData& sectionData, BGArena bgArena);

}  // namespace GetAreaStageName
}  // namespace tt
