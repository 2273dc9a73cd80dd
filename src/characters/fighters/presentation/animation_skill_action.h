#pragma once

#include "characters/units/hit.h"
#include "engine/core.h"

#include <string>
#include <vector>

namespace tt {

class Action;
class AnimationActionEvent;
class AnimationAudio;
class AnimationEvent;
class Animator;
class CharacterMainController;
class CharacterSkill;

/// Starts the action series and the clip of each skill, and breaks the skill off on a stun, a stagger or death.
/// References that content leaves out are looked for on this object and above it.
class AnimationSkillAction : public Component {
public:
    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SkillAActivated();
    void SkillDActivated();
    void SkillUActivated();
    void BeginSkill(bool& skillFlag, const std::vector<Ref<Action>>& preSkillActions, std::string_view trigger);

    void UnitBaseStatusRegistered(const std::string& statusName);
    void HitTakenHandler(Hit& hit);
    void UnitBaseDiedHandler() { SkillInterupted(); }
    void SkillInterupted();

    Ref<CharacterMainController> _mainController;
    Ref<CharacterSkill> _characterSkill;
    Ref<Animator> _animator;
    Ref<AnimationActionEvent> _animationActionEvent;
    Ref<AnimationEvent> _animationEvent;
    Ref<AnimationAudio> _animationAudio;
    std::string _skillAActionSeriesName;
    std::string _skillDActionSeriesName;
    std::string _skillUActionSeriesName;
    std::vector<Ref<Action>> _preSkillAActions;
    std::vector<Ref<Action>> _preSkillDActions;
    std::vector<Ref<Action>> _preSkillUActions;

    TT_DESCRIBE(AnimationSkillAction, Component, _mainController, _characterSkill, _animator, _animationActionEvent,
                _animationEvent, _animationAudio, _skillAActionSeriesName, _skillDActionSeriesName,
                _skillUActionSeriesName, _preSkillAActions, _preSkillDActions, _preSkillUActions)
};

}  // namespace tt
