#pragma once

#include "characters/fighters/skill_type.h"
#include "engine/core.h"

#include <string>
#include <vector>

namespace tt {

class Body;
class Character_Audio;
class Character_TakeHit;
class CharacterBase;
class CharacterCameraBroadcaster;
class CharacterCombat;
class CharacterData;
class CharacterDirectionLocker;
class CharacterMovement;
class CharacterSkill;
class CharacterVisual;
class EffectPooler;
class GameManager;
class GroundChecker;
class PauseManager;
class SortingGroup;
class Stats;
class UnitBase;
class UnitFitness;

/// Announces that a queued skill may start.
using InputEvent = Event<>;

/// A pooled effect that grows with the damage of the hit that it shows.
struct HitEffectData {
    Ref<Object> hitEffectObject;  ///< The template; its name is the pool key.
    float hitEffectMinSize = 1;
    float hitEffectMaxSize = 1;

    Ref<Object> HitEffectObject() const { return hitEffectObject; }
    float HitEffectMinSize() const { return hitEffectMinSize; }
    float HitEffectMaxSize() const { return hitEffectMaxSize; }

    TT_RECORD(HitEffectData, hitEffectObject, hitEffectMinSize, hitEffectMaxSize)
};

/// The hub of one fighter. It knows all of the fighter's parts, is the only way in for a player or the computer, and
/// decides through one gate what the fighter may do now.
class CharacterMainController : public Component {
public:
    /// The other parts read the ground and wall flags that the hub refreshes.
    static constexpr int kOrder = -20;

    Ref<Character_Audio> audioChar;
    Ref<CharacterBase> charBase;
    Ref<UnitBase> unitBase;
    Ref<Stats> stats;
    Ref<CharacterMovement> move;
    Ref<CharacterCombat> combat;
    Ref<CharacterSkill> skill;
    Ref<Character_TakeHit> takeHit;
    Ref<CharacterVisual> charVisual;
    Ref<CharacterDirectionLocker> charDirectionLocker;
    Ref<CharacterCameraBroadcaster> cameraBroadcaster;
    Ref<GroundChecker> groundCheck;
    Ref<Body> rb;
    Ref<UnitFitness> unitFitness;  ///< Optional.
    Ref<SortingGroup> charSortGroup;

    std::vector<Ref<Collider>> mainColliders;  ///< The hurt boxes.
    Ref<Collider> unitCollider;                ///< The trunk, which other fighters bump into.
    Ref<Collider> groundCollider;              ///< The feet.

    Ref<EffectPooler> fxPool;
    Ref<GameManager> gm;  ///< Empty outside a match, like `pm`.
    Ref<PauseManager> pm;

    int playerIndex = 0;
    float defaultGravityScale = 1;
    bool isSimulated = false;  ///< The stage is walking the fighter, and input is ignored.
    bool isJumpWithCharge = true;
    int joyStickIndex = 0;
    bool isJumpWall = false;
    /// One of QueuedAction's texts, or empty. A new request replaces one that is still waiting.
    std::string actionQueue;

    InputEvent UseSkillD;
    InputEvent UseSkillA;
    InputEvent UseSkillU;
    bool useCharacterSkillEvent = false;
    /// Raised as skill D or A starts, when `useCharacterSkillEvent` asks for it.
    Event<WhichSkill>& OnCharacterUsedSkill() { return onCharacterUsedSkill; }

    // The control surface

    /// Holds for one physics step: keep calling it to keep moving.
    void Move(float direction);
    void Jump(float direction);
    /// Holds or releases the block.
    void Deffend(bool index);
    void ResetMoveDeffendFlying();
    void ResetJoystick();
    void JoyStickIndex(int value) { joyStickIndex = value; }

    /// The permission gate.
    bool CekStatusCanUse(SkillType skillType) const;

    // Each answers `passNeeded` in a scene that lacks the manager.
    bool GMIsOver(bool passNeeded) const;
    bool GMIsReady(bool passNeeded) const;
    bool GMInTrasition(bool passNeeded) const;
    bool PMIsPaused(bool passNeeded) const;

    int PlayerIndex() const { return playerIndex; }
    void SetPlayerIndex(int index) { playerIndex = index; }
    /// The unit's tuning.
    const CharacterData& Data() const;

    float DefaultGravityScale() const { return defaultGravityScale; }
    void RestoreGravity();
    void ActivedFly();
    void DeactiveFly();

    bool IsMainColliderEnabled() const;
    void SetIsMainColliderEnabled(bool enabled);
    /// The hurt box nearest to the object, if there is any.
    Ref<Collider> GetNearestCollider(Ref<Object> targetPoint) const;
    void UpdateUnitColliderLayer();
    void AssignMainColliderLayer();

    const HitEffectData& HitTakenEffect() const { return hitTakenEffect; }
    const HitEffectData& HitBlockedEffect() const { return hitBlockedEffect; }
    const HitEffectData& SkillHitBlockedEffect() const { return skillHitBlockedEffect; }
    const HitEffectData& KnockdownHitTakenEffect() const { return knockdownHitTakenEffect; }
    const HitEffectData& KnockedDownEffect() const { return knockedDownEffect; }
    void CallHitFx(const HitEffectData& hitEffect, Vec2 pos, float amountParameter);
    void ScaleHitFx(const HitEffectData& hitEffect, Ref<Object> fxTransform, float hitAmount) const;
    void SortFxHit(Ref<Object> fxHit) const;

    void ResetSkillActionQueue();
    // Each true flag clears that piece of state. `isMove` and `gravity` have no effect.
    void ResetStats(bool isMove, bool actQueue);
    void ResetStats(bool gravity, bool blocking, bool attacking, bool isOpenCombo, bool triggerAttack, bool atkCounter);
    void ResetStats(bool gravity, bool attacking, bool isOpenCombo, bool triggerAttack, bool atkCounter);
    void ResetIsJumping();
    void ResetStickOnWall();

    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    void OnEnable() override { AssignMainColliderLayer(); }
    void OnStart() override;
    void OnFrame() override;

private:
    void FindManagers();
    void DelayRegist();
    bool IsControlSuspended() const;
    void RefreshSensors();
    void CountDownJumpCooldown();
    void ServeActionQueue();
    bool TryStartSkill(SkillType question, const InputEvent& start);
    void ServeUltimate();
    void AnnounceSkill(WhichSkill used) const;
    void SettleState();
    /// False when the input is used up, and must not also flap the wings.
    bool JumpWithCharge(float direction);

    bool isJumpCooldown = false;
    float jumpCooldown = 0.6f;  ///< Seconds between two charged jumps.
    float currentJumpCooldown = 0;
    float ultimateWaited = 0;  ///< Seconds that the press of the ultimate in the queue has waited.

    HitEffectData hitTakenEffect;
    HitEffectData hitBlockedEffect;
    HitEffectData skillHitBlockedEffect;
    HitEffectData knockdownHitTakenEffect;
    HitEffectData knockedDownEffect;
    float damagePerEffectScale = 10;  ///< The damage that shows an effect at scale 1.
    Event<WhichSkill> onCharacterUsedSkill;

    TT_DESCRIBE(CharacterMainController, Component, audioChar, charBase, unitBase, stats, move, combat, skill, takeHit,
                charVisual, charDirectionLocker, cameraBroadcaster, groundCheck, rb, unitFitness, charSortGroup,
                mainColliders, unitCollider, groundCollider, isJumpWithCharge, jumpCooldown, useCharacterSkillEvent,
                onCharacterUsedSkill, hitTakenEffect, hitBlockedEffect, skillHitBlockedEffect, knockdownHitTakenEffect,
                knockedDownEffect, damagePerEffectScale)
};

}  // namespace tt
