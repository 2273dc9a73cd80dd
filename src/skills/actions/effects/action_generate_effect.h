#pragma once

#include "core/brings_on.h"
#include "skills/actions/action.h"
#include "skills/pooled_effects.h"

#include <optional>
#include <vector>

namespace tt {

/// Takes an effect from the pool at each of its positions. The kinds below it then arm or launch what it made.
class Action_GenerateEffect : public Action, public BringsOn {
public:
    void AddBroughtOn(std::vector<Ref<Object>>& templates) const override { templates.push_back(_effectPrefab); }
    void Execute() override;
    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;

    /// False for a position that is missing or switched off.
    virtual bool CanGenerateEffect(std::size_t effectIndex) const;
    void GenerateEffect(std::size_t effectIndex);
    /// Runs on each new effect once it is placed, parented, mirrored and pushed.
    virtual void Configure(Ref<Object> /*effect*/, std::size_t /*effectIndex*/) {}
    /// Runs instead when the pool had nothing to give.
    virtual void Missed() {}

    float Facing() const { return PooledEffects::Facing(*this, _characterMainController); }
    /// The unit vector of that position's force, mirrored like its effect. Nothing beyond the end of the list.
    std::optional<Vec2> LaunchDirection(std::size_t effectIndex) const;

    std::vector<Ref<Object>> _effectPositions;  ///< Default: this object.
    std::vector<Vec2> _effectSpawnedForce;      ///< For each position: an impulse, or a direction of launch.
    bool _isAffectedByFacingDirection = true;

private:
    void Push(Ref<Object> effect, std::size_t effectIndex) const;

    Ref<CharacterMainController> _characterMainController;
    Ref<Object> _effectPrefab;
    EffectParentType _parentType = EffectParentType::Default;
    bool _isAffectedByOffset = true;
    std::vector<Vec2> _effectOffset;   ///< For each position; never mirrored.
    bool _isMovedByGenerator = false;  ///< Applies the forces as impulses, unmirrored.
    bool _useForce = false;            ///< Pushes by `_force` the way that the fighter last moved.
    bool _randomizeForce = false;
    float _force = 20;

    TT_DESCRIBE(Action_GenerateEffect, Action, _characterMainController, _effectPrefab, _effectPositions, _parentType,
                _isAffectedByOffset, _effectOffset, _isAffectedByFacingDirection, _isMovedByGenerator,
                _effectSpawnedForce, _useForce, _randomizeForce, _force)
};

}  // namespace tt
