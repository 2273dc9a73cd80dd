#pragma once

#include <vector>

#include "engine/core.h"

namespace tt {

class Animator;
class CostumeReward;
struct DailyStage;
struct Mission;

/// One row of the DNA bar: a segment for each step, and a costume's marker after each full set of them.
class UI_MissionFillProgress : public Component {
public:
    /// Replaces whatever the row held.
    void Initialize(int barTotal, float barWidth, float costumeWidth, Shared<Mission> mission,
                    const DailyStage& dailyStage);
    void DestroyBars();
    void DestroyCostumeRewards();
    void Recolor(Color color);
    void ToggleAnimator(bool isActive);
    /// The marker that the count is heading for or has just reached; none for a count beyond the last.
    Ref<CostumeReward> GetCurrentCostumeReward() const;

    void Check(Problems& problems) const override;

private:
    void AddBar(float width);
    void AddCostumeReward(float width, Color color);

    Ref<Object> rctFilled;
    bool isRecolored = false;
    Color NewColor{1, 1, 1, 1};
    std::vector<Ref<Object>> barPrefabs;  ///< Used in turn.
    Ref<Object> costumePrefab;

    Shared<Mission> currentMission;
    std::vector<Ref<Object>> bars;
    std::vector<Ref<Animator>> barAnimators;
    std::vector<Ref<Object>> currentCostumeReward;

    TT_DESCRIBE(UI_MissionFillProgress, Component, rctFilled, isRecolored, NewColor, barPrefabs, costumePrefab,
                ToggleAnimator)
};

}  // namespace tt
