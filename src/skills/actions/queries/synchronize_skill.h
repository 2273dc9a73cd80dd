#pragma once

#include "characters/fighters/skill_type.h"
#include "skills/actions/queries/action_hitbox.h"

#include <string>

namespace tt {

class CharacterMainController;

/// Lets a leader with the same code start this fighter's skill A or D.
class SynchronizeSkill : public Component {
public:
    SkillType currentSkillType = SkillType::NormalAttack;  ///< The last that was asked for.

    void Execute(SkillType type, std::string_view leaderCode);

protected:
    void OnCreate() override;

private:
    std::string code;
    Ref<CharacterMainController> mainController;

    TT_DESCRIBE(SynchronizeSkill, Component, code, mainController)
};

/// Asks the fighters in the area that share its code to use a skill.
class Action_Hitbox_SynchronizeSkill : public Action_Hitbox {
public:
    void Execute() override;

protected:
    virtual void ExecuteSkill();

private:
    std::string code;
    SkillType skillType = SkillType::SkillA;

    TT_DESCRIBE(Action_Hitbox_SynchronizeSkill, Action_Hitbox, code, skillType)
};

}  // namespace tt
