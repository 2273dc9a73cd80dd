/*
 * Plays the first player's hero by feeding key events, one call of Act for each frame. Act empties
 * the set of wanted keys, lets either Decide or Fumble fill it, and ApplyKeys then turns its
 * difference from the held keys into presses and releases. Decide weighs the situation afresh each
 * frame, while Fumble works through a plan of bursts, presses and rests drawn from dice. Both
 * share the list of foes that Look renews, the direction of a leap under way and the count of
 * stalled frames. The helpers use the hero without a check, so they may run only after Act has
 * found one.
 */
#include "journey/pilot/pilot.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/character_skill.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "match/game_manager.h"
#include "match/input/player_controller.h"
#include "match/input/player_controllers.h"
#include "stage/boundaries/escape_point.h"
#include "stage/level.h"
#include "stage/objectives/objective.h"
#include "stage/objectives/specified_unit.h"
#include "stage/objectives/win_objective.h"
#include "stage/pickups/pick_up_item.h"
#include "stage/section_base.h"

namespace tt {
namespace {

constexpr int kFramesBetweenLooks = 10;
/// About seven presses a second, which a thumb can do.
constexpr int kFramesBetweenTaps = 9;
constexpr int kStallFrames = 20;

// Distances in units. A gap is from the hero's trunk to the nearest edge of a foe.
constexpr float kBiteGap = 1.8f;
// Also the cost that ChooseFoe adds for a foe that is knocked down, and the sideways distance
// within which Fight and Travel jump or drop, so a change here alters more than the use of skills.
constexpr float kSkillGap = 5;
constexpr float kThreatGap = 2.5f;
constexpr float kSameLevel = 2.5f;
constexpr float kPickupRange = 14;
constexpr float kHurdleLookAhead = 3;
constexpr float kPitLookAhead = 2;
constexpr float kPitDepth = 14;
// Added to the hero's own position on each call, so the place moves along with the hero and serves
// as a heading.
constexpr float kFarRight = 1000;

constexpr float kHurtShare = 0.6f;

// The newcomer's pace, in frames. About four presses a second, as a person mashes.
constexpr int kFewestFramesBetweenPresses = 12;
constexpr int kMostFramesBetweenPresses = 18;
constexpr int kFewestPresses = 2;
constexpr int kMostPresses = 6;
constexpr int kShortestBurst = 20;
constexpr int kLongestBurst = 60;
constexpr int kShortestRest = 8;
constexpr int kLongestRest = 36;
constexpr int kFramesBetweenJumps = 40;
constexpr float kJumpChance = 0.2f;
constexpr float kRightwardChance = 0.75f;
constexpr float kSightRange = 20;

Ref<PlayerController> Controls() {
    const Ref<PlayerControllers> all = PlayerControllers::Instance();
    return all ? all->GetPlayerController(0) : nullptr;
}

Ref<Object> CurrentSection() { return Level::Instance() ? Level::Instance()->CurrentSection() : nullptr; }

// One matching objective is enough. False while there is no level or no section.
bool SectionAsks(ObjectiveCondition condition) {
    return CurrentSection() &&
           std::ranges::any_of(CurrentSection()->Get<WinObjective>()->objectives,
                               [&](const Shared<Objective>& objective) { return objective->condition == condition; });
}

bool IsObjectiveUnit(const UnitBase& unit) {
    if (!CurrentSection()) return false;
    const Ref<SpecifiedUnit> targets = CurrentSection()->Get<SectionBase>()->specifiedUnitDefeat->Get<SpecifiedUnit>();
    return std::ranges::count(targets->specifiedUnits, unit.Owner()) > 0;
}

/// How far a foe is from the nearest of those that the section has the hero protect; 0 where there are none.
float DistanceToWards(const UnitBase& foe) {
    if (!CurrentSection()) return 0;
    // Stays infinite when the list is empty or holds only null entries. It is then turned into 0,
    // because with an infinite cost ChooseFoe could never prefer any distant foe to none.
    float nearest = kInfinity;
    for (const Ref<Object>& ward :
         CurrentSection()->Get<SectionBase>()->specifiedUnitProtect->Get<SpecifiedUnit>()->specifiedUnits) {
        if (ward) nearest = std::min(nearest, std::abs(ward->Position().x - foe.Position().x));
    }
    return nearest == kInfinity ? 0 : nearest;
}

Bounds BodyOf(const UnitBase& unit) {
    // Units without a controller, such as some targets of a section, are measured by a collider
    // among their children, or failing that by a small box around their position.
    const Ref<Collider> body = unit.mainControll ? unit.mainControll->unitCollider : unit.GetInChildren<Collider>();
    return body ? body->WorldBounds() : Bounds::Around(unit.Position(), {1, 1});
}

/// The clear space between two boxes along each axis, signed from the first to the second.
Vec2 Between(const Bounds& from, const Bounds& to) {
    // If the first box spans 0 to 1 and the second 3 to 4, the result is 2; with the boxes swapped
    // it is -2. Boxes that overlap along an axis give 0 there, so the sign cannot tell on which
    // side an overlapping foe stands.
    return glm::max(to.min - from.max, Vec2()) - glm::max(from.min - to.max, Vec2());
}

}  // namespace

void Pilot::Act() {
    // A key must be asked for again in every frame to stay down. When no branch below runs, the
    // set stays empty and ApplyKeys lets go of everything.
    _wanted.clear();
    const Ref<GameManager> match = GameManager::Instance();
    _hero = match && match->firstPlayer ? match->firstPlayer->Get<CharacterMainController>() : nullptr;
    if (_hero && Controls() && match->isGameReady && !match->isGameOver && !_hero->isSimulated) {
        // The first frame looks at once. Between looks the list is up to nine frames old, so its
        // users check each unit for null, life and activity.
        if (_frame++ % kFramesBetweenLooks == 0) Look();
        if (Controls()->isUsingKeyboard) {
            _style == Style::Newcomer ? Fumble() : Decide();
        } else if (!_held.contains(Key::Space)) {
            _wanted.insert(Key::Space);
            _hasSwitchedToKeys = true;
        }
    }
    ApplyKeys();
}

void Pilot::Leave() {
    _wanted.clear();
    ApplyKeys();
    // Space switches back only if the pilot did the switching and the keyboard is still in use;
    // otherwise the press would turn the keyboard on.
    if (_hasSwitchedToKeys && Controls() && Controls()->isUsingKeyboard) {
        InputFeed::KeyDown(Key::Space);
        InputFeed::KeyUp(Key::Space);
    }
}

void Pilot::Look() {
    _foes = Scenes::FindAll<UnitBase>();
    // Units that the section names as targets stay whatever their faction, and even without a
    // controller. Others must have a controller and be enemies.
    std::erase_if(_foes, [](const Ref<UnitBase>& unit) {
        return !IsObjectiveUnit(*unit) && (!unit->mainControll || unit->unitFaction != Faction::Enemy);
    });
}

void Pilot::Decide() {
    // A leap is carried through until the hero is on the ground with no pit ahead. Otherwise a foe
    // or a pickup behind could turn it round in mid-air, over the pit.
    if (_leapDirection != 0 && (!_hero->stats->onGround || IsPitAhead(_leapDirection))) {
        Walk(_leapDirection);
        return;
    }
    _leapDirection = 0;

    const Ref<UnitBase> foe = ChooseFoe();
    // The order is the priority: a place to reach, then a pickup, then a foe, and with none of
    // these the middle of the section.
    if (const std::optional<Vec2> place = Destination()) {
        Travel(*place);
        if (IsHurdleAhead(Sign(place->x - _hero->Position().x))) Tap(Key::Up);
    } else if (const std::optional<Vec2> pickup = NearbyPickup()) {
        Travel(*pickup);
    } else if (foe) {
        Fight(foe);
    } else if (const Ref<Level> level = Level::Instance(); CurrentSection()) {
        const Vec2 limits = level->stagesCamPosXLimit.at(level->currentStage);
        // Camera limits of 10 and 50 lead to x = 30. The hero's own height is used, so Travel does
        // not jump.
        Travel({(limits.x + limits.y) / 2, _hero->Position().y});
    }
}

// The newcomer follows a plan to its end, as a thumb does: a burst of walking, a few presses of attack when a foe is
// within reach, a rest, and a burst again. It looks only ahead of itself, and goes where the section points.
void Pilot::Fumble() {
    // Runs ahead of every early return below, so that a key sent by Press stays down for its
    // remaining frames whatever the plan does next.
    for (auto& [key, frames] : _pressedFrames) {
        if (frames <= 0) continue;
        _wanted.insert(key);
        --frames;
    }
    if (_framesToNextJump > 0) --_framesToNextJump;
    if (_leapDirection != 0 && (!_hero->stats->onGround || IsPitAhead(_leapDirection))) {
        // The key is set directly, since Walk would also tap jump or attack when the hero has
        // stalled.
        _wanted.insert(_leapDirection > 0 ? Key::Right : Key::Left);
        return;
    }
    _leapDirection = 0;

    if (_pressesLeft > 0) {
        // The count starts at 1, so the first press comes in the frame after the foe was noticed,
        // and later ones after a newly drawn pause.
        if (--_framesToNextPress > 0) return;
        Press(Key::D);
        _framesToNextPress = _dice.Range(kFewestFramesBetweenPresses, kMostFramesBetweenPresses + 1);
        if (--_pressesLeft == 0) _restFrames = _dice.Range(kShortestRest, kLongestRest + 1);
        return;
    }
    if (_restFrames > 0) {
        --_restFrames;
        return;
    }
    // Foes are looked for only between bursts. The flag holds until a new burst starts, so the
    // cycle is presses, rest, burst, rest, and the hero cannot stand and mash without end.
    if (_burstFrames == 0 && !_hasJustMashed && IsFoeWithinReach()) {
        _pressesLeft = _dice.Range(kFewestPresses, kMostPresses + 1);
        _framesToNextPress = 1;
        _hasJustMashed = true;
        return;
    }
    if (_burstFrames > 0) {
        _wanted.insert(_burstDirection > 0 ? Key::Right : Key::Left);
        if (_hero->stats->onGround && IsPitAhead(_burstDirection)) {
            _leapDirection = _burstDirection;
            Press(Key::Up);
        } else if (HasStalled() && _framesToNextJump == 0) {
            Press(Key::Up);
            _framesToNextJump = kFramesBetweenJumps;
        }
        if (--_burstFrames == 0) _restFrames = _dice.Range(kShortestRest, kLongestRest + 1);
        return;
    }
    _hasJustMashed = false;
    _burstDirection = Heading();
    _burstFrames = _dice.Range(kShortestBurst, kLongestBurst + 1);
    // Stalled frames from the last burst would otherwise make this one jump too early.
    _stalledFrames = 0;
    if (_dice.Value() < kJumpChance) Press(Key::Up);
}

/// Where the section points, else on towards a foe that it sees ahead, else mostly rightwards.
float Pilot::Heading() {
    if (const std::optional<Vec2> place = Destination()) return Sign(place->x - _hero->Position().x);
    const float facing = _hero->stats->PlayerFacingToFloat();
    for (const Ref<UnitBase>& unit : _foes) {
        if (!unit || !unit->isAlive || !unit->Owner()->IsActive()) continue;
        const float way = unit->Position().x - _hero->Position().x;
        // A foe behind the hero does not count as seen; the hero may still turn towards it by the
        // chance below.
        if (Sign(way) == facing && std::abs(way) < kSightRange) return facing;
    }
    return _dice.Value() < kRightwardChance ? 1.0f : -1.0f;
}

/// On either side: someone who is hit presses attack, whichever way the hero faces.
bool Pilot::IsFoeWithinReach() const {
    const Bounds own = BodyOf(*_hero->unitBase);
    return std::ranges::any_of(_foes, [&](const Ref<UnitBase>& unit) {
        if (!unit || !unit->isAlive || !unit->Owner()->IsActive()) return false;
        const Vec2 gap = glm::abs(Between(own, BodyOf(*unit)));
        return gap.x <= kBiteGap && gap.y < kSameLevel;
    });
}

void Pilot::Press(Key key) {
    constexpr int kFramesDown = 2;
    _wanted.insert(key);
    // This frame is the first of the two, as the key is already wanted, so one more is left for
    // Fumble to replay.
    _pressedFrames[key] = kFramesDown - 1;
}

std::optional<Vec2> Pilot::Destination() const {
    const Ref<Level> level = Level::Instance();
    if ((level && level->IsStageComplete()) || SectionAsks(ObjectiveCondition::GoAcrossLine)) {
        return Vec2(_hero->Position()) + Vec2(kFarRight, 0);
    }
    // Without an escape point there is no destination, and Decide goes on to pickups and foes.
    if (SectionAsks(ObjectiveCondition::GoToPosition) && EscapePoint::Instance())
        return EscapePoint::Instance()->Position();
    return std::nullopt;
}

// Whoever is within biting distance first, then what the section is about, then the nearest to the hero and its wards.
Ref<UnitBase> Pilot::ChooseFoe() const {
    constexpr float kDistraction = 60;
    constexpr float kClimbCost = 2;
    const Bounds own = BodyOf(*_hero->unitBase);
    Ref<UnitBase> best;
    float lowestCost = kInfinity;
    for (const Ref<UnitBase>& unit : _foes) {
        if (!unit || !unit->isAlive || !unit->Owner()->IsActive()) continue;
        const Vec2 gap = glm::abs(Between(own, BodyOf(*unit)));
        float cost = gap.x + gap.y * kClimbCost;
        // A bystander 3 units away on the same level costs 3 + 60 = 63 and loses to a target 40
        // units away, which costs 40. At 1.5 units it is within biting distance, costs just 1.5
        // and wins. Height counts double.
        if (cost > kBiteGap && !IsObjectiveUnit(*unit)) cost += kDistraction;
        // Among distant foes, those near a ward come first. One within biting distance is spared
        // this cost too, so the hero deals with it before running to help.
        if (cost > kBiteGap) cost += DistanceToWards(*unit);
        if (unit->isKnockdown) cost += kSkillGap;
        if (cost < lowestCost) {
            lowestCost = cost;
            best = unit;
        }
    }
    return best;
}

std::optional<Vec2> Pilot::NearbyPickup() const {
    const UnitBase& unit = *_hero->unitBase;
    // With a full health of 100, pickups are ignored above 60.
    if (_style == Style::Plain || unit.currentHealth > unit.maxHealth * kHurtShare) return std::nullopt;
    for (const Ref<Collider>& collider :
         Physics::OverlapBoxAll(_hero->Position(), {2 * kPickupRange, 2 * kSameLevel}, LayerMask::Of({"Item"}))) {
        const Ref<PickUpItem> item = collider->GetInParent<PickUpItem>();
        // Travel does not walk towards a place within one unit, so an item that near would leave
        // the hero standing still instead of fighting.
        if (item && !item->isUsed && std::abs(item->Position().x - _hero->Position().x) > 1) return item->Position();
    }
    return std::nullopt;
}

void Pilot::Fight(Ref<UnitBase> foe) {
    const Bounds own = BodyOf(*_hero->unitBase);
    const Vec2 gap = Between(own, BodyOf(*foe));
    // Taken from the centres, because the gap is 0 when the bodies overlap.
    const float direction = Sign(BodyOf(*foe).Center().x - own.Center().x);
    const bool facesIt = direction == _hero->stats->PlayerFacingToFloat();
    const bool isLevel = std::abs(gap.y) < 1;

    // Blocking excludes walking and attacking in the same frame.
    if (facesIt && ShouldBlock(foe, std::abs(gap.x))) {
        _wanted.insert(Key::W);
        return;
    }
    // Within biting distance the hero still walks if it faces away, since that is how it turns
    // round.
    if (std::abs(gap.x) > kBiteGap || !facesIt) Walk(direction);
    if (std::abs(gap.x) < kSkillGap && gap.y > 1) Tap(Key::Up);
    if (std::abs(gap.x) < kSkillGap && gap.y < -1) {
        _wanted.insert(Key::Down);
        if (_hero->stats->onGround) Walk(_hero->stats->PlayerFacingToFloat());  // Off the roof that it stands on.
    }
    // The walk above may have just begun a leap over a pit, which an attack must not disturb.
    if (!facesIt || !isLevel || _leapDirection != 0) return;
    UseSkills(foe, std::abs(gap.x));
    if (std::abs(gap.x) <= kBiteGap) {
        // Standing still to bite is no stall, so the next walk starts its count from zero.
        _stalledFrames = 0;
        Tap(Key::D);
    }
}

void Pilot::UseSkills(Ref<UnitBase> foe, float gap) {
    if (_style == Style::Plain || gap > kSkillGap || foe->isKnockdown || foe->isFullInvulnerable) return;
    // Skills get one frame in nine, the one with remainder 4. Tap holds its keys at remainders 0
    // and 1, so a skill key does not go down together with an attack.
    if (_hero->stats->isUsingSkill || _frame % kFramesBetweenTaps != kFramesBetweenTaps / 2) return;
    // The first skill that can be used wins, and only one key is sent. SkillD sits on the S key,
    // as D is the plain attack.
    for (const auto& [skill, key] : {std::pair(WhichSkill::SkillU, Key::Q), std::pair(WhichSkill::SkillA, Key::A),
                                     std::pair(WhichSkill::SkillD, Key::S)}) {
        if (!_hero->skill->SkillUse(skill)) continue;
        _wanted.insert(key);
        return;
    }
}

bool Pilot::ShouldBlock(Ref<UnitBase> foe, float gap) const {
    if (_style == Style::Plain || gap > kThreatGap || foe->type != UnitType::Boss || !foe->mainControll) return false;
    // A hero with either of these skills to use does not block a boss, so that it can strike back
    // instead.
    const bool hasAnswer = _hero->skill->SkillUse(WhichSkill::SkillA) || _hero->skill->SkillUse(WhichSkill::SkillU);
    return foe->mainControll->stats->isAttacking && !_hero->stats->isAttacking && !hasAnswer;
}

void Pilot::Travel(Vec2 place) {
    const Vec2 way = place - Vec2(_hero->Position());
    // The margin of one unit keeps the hero from pacing to and fro across the place.
    if (std::abs(way.x) > 1) Walk(Sign(way.x));
    if (std::abs(way.x) < kSkillGap && way.y > kSameLevel) Tap(Key::Up);
}

void Pilot::Walk(float direction) {
    // Fight may call this twice in a frame with opposite directions, first towards the foe and
    // then off a roof. The later call wins, and left and right are never both wanted.
    _wanted.erase(direction > 0 ? Key::Left : Key::Right);
    _wanted.insert(direction > 0 ? Key::Right : Key::Left);
    if ((_hero->stats->onGround || _hero->stats->canFly) && IsPitAhead(direction)) {
        _leapDirection = direction;
        _wanted.insert(Key::Up);
    } else if (HasStalled()) {  // Jumping and biting take turns, since either gets in the way of the other.
        constexpr int kTurnFrames = 70;
        // A count of 21 gives 1 / 70 = 0 and jumps, 90 gives 70 / 70 = 1 and bites, and 160 gives
        // 2 and jumps again. HasStalled is true only above kStallFrames, so the difference is
        // positive.
        Tap((_stalledFrames - kStallFrames) / kTurnFrames % 2 == 0 ? Key::Up : Key::D);
    }
}

bool Pilot::IsPitAhead(float direction) const {
    const Vec2 ahead = Vec2(_hero->Position()) + Vec2(direction * kPitLookAhead, 0);
    // The ray starts two units ahead at the hero's height. Ground more than kPitDepth below counts
    // as a pit, while a lower drop is simply walked off.
    return !Physics::Raycast(ahead, {0, -1}, kPitDepth, LayerMask::Of({"Ground", "Solid", "Platform", "WallLimit"}));
}

bool Pilot::IsHurdleAhead(float direction) const {
    const Bounds own = BodyOf(*_hero->unitBase);
    // One unit above the bottom of the trunk, so that low obstacles are met too.
    const Vec2 shin(own.Center().x, own.min.y + 1);
    const LayerMask hurdles =
        LayerMask::Of({"Ground", "Solid", "DestroyableWall", "EnemyCollider", "EnemyMobCollider"});
    return _hero->stats->onGround && Physics::Raycast(shin, {direction, 0}, kHurdleLookAhead, hurdles);
}

bool Pilot::HasStalled() {
    const float x = _hero->Position().x;
    // The mark moves only after more than one unit, so slow progress still adds up, while
    // jittering on the spot does not reset the count. Frames spent in a skill, knocked down or
    // being hit leave the count as it is.
    if (std::abs(x - _lastProgressX) > 1) {
        _lastProgressX = x;
        _stalledFrames = 0;
    } else if (!_hero->stats->isUsingSkill && !_hero->unitBase->isKnockdown && !_hero->unitBase->isHitted) {
        ++_stalledFrames;
    }
    return _stalledFrames > kStallFrames;
}

void Pilot::Tap(Key key) {
    constexpr int kFramesDown = 2;
    const bool isClimbing = key == Key::Up && _hero->stats->canFly;  // A flyer rises only while the key is down.
    // Down for two frames of every nine, by the shared frame counter. A caller must therefore ask
    // in every frame; a single call at another remainder presses nothing.
    if (isClimbing || _frame % kFramesBetweenTaps < kFramesDown) _wanted.insert(key);
}

void Pilot::ApplyKeys() {
    for (const Key key : _held) {
        if (!_wanted.contains(key)) InputFeed::KeyUp(key);
    }
    // Sent for every wanted key, including those already held from the last frame.
    for (const Key key : _wanted) InputFeed::KeyDown(key);
    _held = _wanted;
}

}  // namespace tt
