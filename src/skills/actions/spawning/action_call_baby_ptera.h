#pragma once

#include "characters/fighters/skill_type.h"
#include "skills/actions/action.h"
#include "skills/hand_over.h"
#include "skills/pooled_effects.h"

#include <vector>

namespace tt {

/// A slot behind the fighter for one minion.
struct TrailingParent {
    Ref<Object> pos;
    Ref<Object> objSpawn;  ///< The minion in it, if any.

    TT_RECORD(TrailingParent, pos)
};

/// Skill D sends one minion this way.
struct LaunchSite {
    float direction = 1;

    TT_RECORD(LaunchSite, direction)
};

/// Calls flying minions for a while, which trail the fighter. Skill A then sends three ahead, and skill D one for each
/// launch site. The fighter's hub needs `useCharacterSkillEvent`.
class Action_CallBabyPtera : public Action, public Targeter {
public:
    void Execute() override;
    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    void OnFrame() override;

    virtual void Spawn();
    /// Sends the oldest minion.
    virtual void Launch(float direction, float delay);
    virtual void OnCharacterUsedSkill(WhichSkill whichSkill);
    virtual void OnCharacterFacingChanged(bool isFacingRight);

private:
    void Enlist(Ref<Object> minion, Ref<Object> slot) const;
    void LaunchAhead();
    void LaunchFromSites();

    Ref<CharacterMainController> characterMainController;
    Ref<Object> babyPrefab;
    std::vector<TrailingParent> trailingParents;
    std::vector<LaunchSite> launchSites{{1}, {-1}};
    EffectParentType parentType = EffectParentType::Default;
    Hit hit;  ///< Its amount is a factor of the fighter's damage.
    float initSpawnCount = 2;
    float spawnTime = 1;    ///< Seconds between two calls.
    float actionTime = 8;   ///< Seconds for which it keeps calling.
    float launchDelay = 0;  ///< Of skill A's launches.
    bool useUnscaledTime = false;

    std::vector<Ref<Object>> babyObjects;  ///< Oldest first.
    bool actionIsRun = false;
    float timeLapsed = 0;
    float spawnTimeLapsed = 0;

    TT_DESCRIBE(Action_CallBabyPtera, Action, characterMainController, babyPrefab, trailingParents, launchSites,
                parentType, hit, initSpawnCount, spawnTime, actionTime, launchDelay, useUnscaledTime, isUsingTag,
                targetTagOption, targetFactionOption)
};

}  // namespace tt
