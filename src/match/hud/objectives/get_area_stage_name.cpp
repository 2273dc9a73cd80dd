/*
 * Turns a section's objective type into its one-line caption, filled in from the section's
 * ObjectivesInfo. The arena matters to escape alone.
 */
#include "match/hud/objectives/get_area_stage_name.h"

#include "data/definitions/stage_data.h"

namespace tt {

std::string GetAreaStageName::GetAreaSectionQuest(const SectionData& sectionData, BGArena bgArena) {
    using enum ObjectiveContentType;
    const ObjectivesInfo& info = sectionData.info;
    switch (info.type) {
        case count: return fmt::format("Hunt {} Dinos", info.variableAmount);
        case destroy: return "Destroy Dino Nest";
        // An amount of 3 and the name Rex give "Defeat 3 Rex(s)".
        case target: return fmt::format("Defeat {} {}(s)", info.variableAmount, info.bosName);
        case survive: return fmt::format("Survive for {} seconds", info.variableAmount);
        // Every arena but Mountain gets the fire.
        case escape: return bgArena == BGArena::Mountain ? "Run Away from the Avalanche!" : "Run Away from the Fire!";
        case defend: return fmt::format("Defend Nest for {} seconds", info.variableAmount);
        case protect: return "Protect Target Allies";
        case sDuel: return "Defeat " + info.bosName;
        case war: return "Break the Enemy Army";
        // Reached by a type without a case above, so a new type needs its own.
        default: return "Ini Kosong!";
    }
}

}  // namespace tt
