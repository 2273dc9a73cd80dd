/*
 * Turns a section's first win objective into a coloured heading and message with an icon beside
 * them. TakeLook finds the look for the mode and sets the icon; the message is then completed by
 * swapping its placeholders for an amount, the names of the targets and a hazard. The late variant
 * has no section to read and writes the mode's name alone. Check reports placeholders that the
 * swap would not recognise.
 */
#include "menus/campaign/ui_stage_objective.h"

#include <fmt/ranges.h>
#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/replace.hpp>

#include "characters/units/unit_base.h"
#include "core/utils/color_utils.h"
#include "core/utils/game_utils.h"
#include "core/utils/list_utils.h"
#include "data/definitions/character_data.h"
#include "data/definitions/stage_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "stage/objectives/objective.h"

namespace tt {

TT_REGISTER(UI_StageObjective)

namespace {

std::string Heading(ObjectiveModeType mode) { return boost::to_upper_copy(MissionUtils::GetName(mode)); }

// For specific units every entry in the list counts, while TargetOf names each kind once: two
// Reapers and an Orchid give the amount 3 but only two names. A condition without a case yields 0.
float AmountOf(const Objective& objective, const SectionData& section) {
    switch (objective.condition) {
        case ObjectiveCondition::Time: return objective.time;
        // A war's count is the strength of the enemy's army.
        case ObjectiveCondition::UnitCount:
        case ObjectiveCondition::War: return static_cast<float>(objective.unitCount);
        case ObjectiveCondition::SpecificUnit: return static_cast<float>(section.unitToDefeat.size());
        default: return 0;
    }
}

/// Every kind of unit to defeat, in the order of the list: "Reaper Sessik and Orchid Sessik".
std::string TargetOf(const Objective& objective, const SectionData& section) {
    if (objective.condition != ObjectiveCondition::SpecificUnit) return {};
    std::vector<std::string> names;
    for (const Ref<Object>& target : section.unitToDefeat) {
        // Null entries and objects without a UnitBase are passed over, though AmountOf still
        // counts them.
        const Ref<UnitBase> unit = target ? target->Get<UnitBase>() : nullptr;
        if (unit && !ListUtils::Contains(names, unit->unitData->unitName)) names.push_back(unit->unitData->unitName);
    }
    if (names.size() < 2) return names.empty() ? std::string() : names.front();
    // Copied before pop_back, which would destroy a referenced element. Three names A, B and C
    // come out as "A, B and C".
    const std::string last = names.back();
    names.pop_back();
    return fmt::format("{} and {}", fmt::join(names, ", "), last);
}

std::string HazardOf(const Objective& objective, BGArena arena) {
    // Outside Escape the placeholder is replaced by nothing.
    if (objective.objectiveName != ObjectiveModeType::Escape) return {};
    return arena == BGArena::Mountain ? "AVALANCHE" : "FIRE";
}

}  // namespace

void UI_StageObjective::Check(Problems& problems) const {
    // A placeholder that is not one of the three would show in the message as it stands.
    for (const StageObjectiveUiData& look : _objectiveUiDatas) {
        const std::string& message = look.ObjectiveMessage();
        for (std::size_t open = message.find('{'); open != std::string::npos; open = message.find('{', open + 1)) {
            const std::size_t close = message.find('}', open);
            // Both braces belong to the key: in "Defeat {amount}" they stand at 7 and 14, so the
            // length is 14 - 7 + 1 = 8. Without a closing brace the key is the rest of the
            // message, which is then reported too.
            const std::string key = message.substr(open, close == std::string::npos ? close : close - open + 1);
            problems.Require(key == _amountStringTag || key == _targetStringTag || key == _escapeStringTag,
                             "the message \"{}\" has the placeholder {}, which is none of {}, {} and {}", message, key,
                             _amountStringTag, _targetStringTag, _escapeStringTag);
        }
    }
}

void UI_StageObjective::SetNonLateGeneratedObjective(Ref<StageData> stage, Ref<SectionData> section) {
    // Returns before anything is touched, so the row keeps its earlier text and icon.
    if (section->winObjectives.empty() || !section->winObjectives.front()) return;
    const Objective& objective = *section->winObjectives.front();
    const StageObjectiveUiData* look = TakeLook(objective.objectiveName);
    if (!look) return;

    // The message goes in as an argument, so fmt does not parse its braces and the placeholders
    // survive until the replacements below.
    std::string text = fmt::format("<color=#524940>{}</color>:\n<color=#{}>{}</color>", Heading(look->ObjectiveName()),
                                   ColorUtils::GetStringFromColor(look->TintColor()), look->ObjectiveMessage());
    boost::replace_all(text, _amountStringTag, fmt::format("{}", AmountOf(objective, *section)));
    boost::replace_all(text, _targetStringTag, TargetOf(objective, *section));
    boost::replace_all(text, _escapeStringTag, HazardOf(objective, stage->backgroundArena));
    _objectiveText->text = std::move(text);
}

void UI_StageObjective::SetLateGeneratedObjective(ObjectiveModeType mode) {
    if (const StageObjectiveUiData* look = TakeLook(mode)) {
        _objectiveText->text =
            fmt::format("<color=#{}>{} </color>", ColorUtils::GetStringFromColor(look->TintColor()), Heading(mode));
    }
}

const StageObjectiveUiData* UI_StageObjective::TakeLook(ObjectiveModeType mode) {
    // The first look with this mode wins. The returned pointer refers into the list, so it holds
    // only while the list is unchanged.
    const auto look = std::ranges::find(_objectiveUiDatas, mode, &StageObjectiveUiData::ObjectiveName);
    if (look == _objectiveUiDatas.end()) return nullptr;
    _objectiveIcon->sprite = look->IconSprite();
    _objectiveIcon->color = look->TintColor();
    return &*look;
}

}  // namespace tt
