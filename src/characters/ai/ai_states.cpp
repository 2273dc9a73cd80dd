/*
 * Carries out what a computer fighter does in each state, by calls on its controller and movement.
 * Chasing and picking up share Approach, which takes one step towards a target and is called anew
 * on each fixed tick. Combat decides nothing but its random jumps: it passes on the flags that
 * AICombatData holds.
 */
#include "characters/ai/ai_states.h"

#include "characters/ai/ai_combat_data.h"
#include "characters/ai/ai_ranges.h"
#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/character_movement.h"
#include "characters/units/status/character_status_effect.h"
#include "engine/physics/physics.h"

namespace tt {
namespace {

// Seconds.
constexpr float kMinWanderingDuration = 1;
constexpr float kMaxWanderingDuration = 3;
constexpr float kMinBreakDuration = 2;
constexpr float kMaxBreakDuration = 4;
constexpr float kRandomJumpCheckInterval = 1;
constexpr float kLongestPushOnTheSpot = 0.5f;
constexpr float kStandingSpeed = 0.05f;  // units a second

}  // namespace

void StateAwake::FixedTick() { _characterMainController->Move(0); }

void StateIdle::Tick() {
    _characterMainController->Move(_isWandering ? _wanderingDirection : 0);
    _timeLeft -= Time::Delta();
    // The two phases take turns, each drawing a new length: 1 to 3 seconds of strolling, 2 to 4 of
    // rest.
    if (_timeLeft < 0) _isWandering ? StartBreak() : StartWandering();
}

void StateIdle::FixedTick() { _characterMainController->Move(0); }

void StateIdle::StartWandering() {
    _isWandering = true;
    // Only the sign of the roll counts: -0.3 becomes -1, so the pace does not vary.
    _wanderingDirection = Sign(Random::Range(-1.0f, 1.0f));
    _timeLeft = Random::Range(kMinWanderingDuration, kMaxWanderingDuration);
}

void StateIdle::StartBreak() {
    _isWandering = false;
    _timeLeft = Random::Range(kMinBreakDuration, kMaxBreakDuration);
}

// Takes one step. Getting free of an edge goes first, then obstacles on the way, and height
// matters only once the target is near.
void StateSeek::Approach(Ref<Object> target, float stopWithin) {
    if (!target) return;
    CharacterMainController& fighter = *_characterMainController;
    const AIPathfindingDetectionRange& senses = *_pathfindingDetectionRange;
    const Vec2 offset = target->Position() - fighter.Position();
    const float direction = Sign(offset.x);
    const bool isPushing = std::abs(offset.x) > stopWithin;
    if (isPushing) fighter.Move(direction);
    // Asked even when the fighter is not pushing, because that call sets the count of seconds
    // back.
    if (IsCaught(isPushing, direction)) {
        fighter.Jump(direction);
        return;
    }

    if (!senses.IsTargetNear(target, target->GetLayer())) {
        if (senses.IsGroundObstacleAhead()) fighter.Jump(direction);
        return;
    }
    // With a margin of 2, a target 1.5 higher is ignored, one 3 higher calls for a jump and one 3
    // lower for a drop.
    if (std::abs(offset.y) < senses.YDiffMargin()) return;
    if (offset.y > 0) {
        fighter.Jump(direction);
    } else if (fighter.CekStatusCanUse(SkillType::OnGround) &&
               fighter.CekStatusCanUse(SkillType::FallThroughPlatform)) {
        fighter.move->ForceDown();
    }
}

// The obstacle ray looks ahead at one height, so it passes over an edge below it that the fighter has landed on or
// caught its feet against: a corner of a wall, a lip where two grounds meet. Walking cannot free it from there, a jump
// can. One held up by a crowd waits its turn.
bool StateSeek::IsCaught(bool isPushing, float direction) {
    const CharacterMainController& fighter = *_characterMainController;
    // A fighter that may not move, or is in the air, is not held by an edge, however slow it is.
    const bool isOnTheSpot = isPushing && fighter.CekStatusCanUse(SkillType::Move) &&
                             fighter.CekStatusCanUse(SkillType::OnGround) &&
                             std::abs(fighter.rb->Velocity().x) < kStandingSpeed;
    // Counts unbroken time only: a single step at walking speed starts it again from 0.
    _pushedOnTheSpot = isOnTheSpot ? _pushedOnTheSpot + Time::kStep : 0;
    if (_pushedOnTheSpot < kLongestPushOnTheSpot) return false;
    // Cleared whatever the edge test finds, so that test and the jump it allows come at most once
    // every half second.
    _pushedOnTheSpot = 0;
    return _pathfindingDetectionRange->IsEdgeAgainst(SolidBounds(fighter), direction);
}

Bounds StateSeek::SolidBounds(const CharacterMainController& fighter) {
    Bounds bounds = Bounds::Nothing();
    for (const Ref<Collider>& part : fighter.rb->Owner()->GetAllInChildren<Collider>()) {
        // Triggers, such as detection areas, and colliders of other bodies would stretch the
        // bounds beyond what can really catch on an edge.
        if (!part->IsTrigger() && part->AttachedBody() == fighter.rb) bounds.Include(part->WorldBounds());
    }
    return bounds;
}

// Within the margin only the walking stops; Approach may still jump or drop to reach the target's
// height.
void StateChase::FixedTick() { Approach(_aiTarget.NearestUnit(), _pathfindingDetectionRange->XDiffMargin()); }

void StatePickUpItem::OnEnter() {
    if (_characterStatusEffect) _characterStatusEffect->SetCanPickUpItem(true);
}

// No distance is below minus infinity, so the fighter never stops short and walks right into the
// item.
void StatePickUpItem::FixedTick() { Approach(_aiTarget.NearestItem(), -kInfinity); }

void StatePickUpItem::OnExit() {
    // Takes back what OnEnter allowed; otherwise the fighter would go on taking items in other
    // states.
    if (_characterStatusEffect) _characterStatusEffect->SetCanPickUpItem(false);
}

// A random first wait keeps fighters that enter combat together from checking for a jump at the
// same moment.
void StateCombat::OnEnter() { _randomJumpCheckTimer = Random::Range(0.0f, kRandomJumpCheckInterval); }

void StateCombat::Tick() {
    RequestMove();
    JumpAtRandom();
}

// No tick of this state follows to lower the guard, so it has to be lowered here.
void StateCombat::OnExit() { _characterMainController->move->OnDeffend(false); }

void StateCombat::RequestMove() const {
    CharacterMainController& fighter = *_characterMainController;
    // Sent on every tick, so the guard drops as soon as the decision no longer asks for it.
    fighter.move->OnDeffend(_combatData.ShouldBlock());
    if (_combatData.ShouldBlock()) return;
    // There is one place for a queued action, so the first flag in this order wins. A block has
    // already returned above, and with no flag set the queue is left as it is.
    if (_combatData.ShouldSkillU()) {
        fighter.actionQueue = QueuedAction::kSkillU;
    } else if (_combatData.ShouldSkillA()) {
        fighter.actionQueue = QueuedAction::kSkillA;
    } else if (_combatData.ShouldSkillD()) {
        fighter.actionQueue = QueuedAction::kSkillD;
    } else if (_combatData.ShouldBasicAttack()) {
        fighter.actionQueue = QueuedAction::kNormalAttack;
    }
}

void StateCombat::JumpAtRandom() {
    if (_randomJumpCheckTimer > 0) {
        _randomJumpCheckTimer -= Time::Delta();
        return;
    }
    _randomJumpCheckTimer = kRandomJumpCheckInterval;
    // One roll for each interval, not for each frame, so the frame rate hardly changes how often
    // the fighter jumps.
    if (Random::Value() < _randomJumpChance) _characterMainController->Jump(0);
}

}  // namespace tt
