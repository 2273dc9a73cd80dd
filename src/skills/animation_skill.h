#pragma once

#include "characters/units/hit.h"
#include "engine/core.h"

#include <string>
#include <vector>

namespace tt {

class Animator;
class CharacterMainController;
class CharacterSkill;
class SortingGroup;
class UnitBase;

/// Runs skills whose clips name their windows directly, and stages the ultimate. It deals no damage of its own: a
/// subclass fills the windows, and skills made of actions use AnimationSkillAction instead.
class AnimationSkill : public Component {
public:
    /// The clip event. Unknown names are ignored.
    virtual void ActionSkill(const std::string& actionName);
    Routine ResetUltimateGap();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    virtual void SkillA();
    virtual void SkillD();
    virtual void SkillU();
    virtual void SkillInterupted();

    // For subclasses. The hit and move hooks run every frame while their window is open.
    virtual void UnitBase_OnTakeAnyHit(Hit& /*hitValue*/, Ref<Object> /*hittedUnit*/) {}
    virtual void InitializeSkillHit() {}
    virtual void LaunchBullet() {}
    virtual void HitSkillA() {}
    virtual void HitSkillD() {}
    virtual void HitSkillU() {}
    virtual void SkillMove() {}
    virtual void SkillMove2() {}

    Ref<CharacterSkill> skill;
    Ref<Animator> anim;
    Ref<CharacterMainController> mainControll;
    std::vector<Ref<Object>> enemiesHit;  ///< Those struck in the open window.
    bool isKnockHit = false;
    bool hitSkillAActive = false;
    bool hitSkillDActive = false;
    bool isSkillMove = false;
    bool isSkillMove2 = false;

private:
    void UnitBase_OnTakeHit(Hit& hit, Ref<Object> hittedUnit);
    void UnitBase_OnStatusRegister(const std::string& statusName);
    UnitBase& Unit() const;
    void EnterSkillState();
    void SetHitWindow(bool& window, bool open);
    void CloseWindows();
    Routine ForceGetFullInvulerable();

    void EnterUltimateState();
    void EndUltimate();
    Routine ForcedActivatedUltimate();
    void InitializeEffectSortGroup();
    void SetEffectSortGroup_Ultimate();
    void SetEffectSortGroup_Initial();

    std::vector<Ref<SortingGroup>> effectSortGroup;  ///< Lifted over the scenery during the ultimate.
    std::vector<std::string> effectSortGroupName;
    std::vector<int> effectSortGroupOrder;
    Ref<Object> skillUCameraFollow;  ///< Default: the fighter.

    TT_DESCRIBE(AnimationSkill, Component, effectSortGroup, skillUCameraFollow, ActionSkill)
};

}  // namespace tt
