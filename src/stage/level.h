#pragma once

#include "core/singleton.h"
#include "engine/core.h"

#include <vector>

namespace tt {

class SpawnerController;

/// Runs the sections of a built stage one after another, and walks the hero from each into the next.
class Level : public SceneSingleton<Level> {
public:
    Ref<Object> escapePoint;  ///< Template.
    Ref<Object> escapeLine;   ///< Template.
    bool isStageComplete = false;

    // Filled by the builder, one entry for each section. The last section has no door and no trigger.
    std::vector<Ref<Object>> stages;
    std::vector<Vec2> stagesCamPosXLimit;  ///< Least and most.
    std::vector<Vec2> stagesCamPosYLimit;
    std::vector<Ref<Object>> stageExitDoor;
    std::vector<Ref<Object>> nextStageTrigger;
    std::vector<Ref<Object>> stageBoundaries;

    int totalStage = 0;
    int currentStage = 0;  ///< Moves on as soon as a section is won, so it ends one past the last.
    bool movingStage = false;

    bool IsStageComplete() const { return isStageComplete; }
    void SetIsStageComplete(bool complete) { isStageComplete = complete; }
    /// Empty once the last section is won.
    Ref<Object> CurrentSection() const;

    /// Opens the way to the next section, or wins the match.
    void NextStageUnlock();
    /// Begins the walk into the section that was opened.
    void NextStageTrigger();
    void MovingStageDone();
    /// Chooses the section's music.
    void CheckBGMVersus();
    void SetTargetLockInitialState();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void DelayRegist();
    void DelayTutorial();
    void DelayMission();
    Ref<SpawnerController> DirectorOf(int section) const;

    TT_DESCRIBE(Level, Component, escapePoint, escapeLine)
};

}  // namespace tt
