#pragma once

#include "core/game_types.h"
#include "engine/core.h"

namespace tt {

class SectionData;

/// Questions that much of a match asks. Each has an answer also in a scene that lacks the manager behind it.
namespace Match {

/// Started from the versus set-up, whoever controls the slots.
bool IsVersus();
ScreenType Layout();
bool IsOver();
bool IsPaused();
/// From the fall of a hero who may be revived until that is settled.
bool IsReviveOnOffer();
/// Two against two. The first section decides it for the whole stage.
bool IsDuoDuel();
/// Empty once the last section is won.
Ref<SectionData> CurrentSection();

}  // namespace Match
}  // namespace tt
