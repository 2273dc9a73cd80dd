#pragma once

#include "data/missions/mission_stage_info.h"
#include "data/saves/daily_records.h"

/// A generated section is saved as positions in the tables of the generator that made it.
namespace tt::DailyConversion {

DailySection ToSaved(const SectionData& section, const MissionStageInfo& tables);
Ref<SectionData> FromSaved(const DailySection& saved, const MissionStageInfo& tables);
/// Whether it is a mission with sections and enemies, and all that it names still exists.
bool IsPlayable(const DailyStage& saved, const MissionStageInfo& tables);

}  // namespace tt::DailyConversion
