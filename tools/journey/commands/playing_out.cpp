// Commands that sit through a whole match, and answer its panels with a finger while the pilot has the keys.

#include "characters/units/unit_base.h"
#include "data/definitions/character_data.h"
#include "data/definitions/stage_info.h"
#include "data/state/runtime_data.h"
#include "journey/command.h"
#include "journey/sight.h"
#include "match/game_manager.h"
#include "match/hud/objectives/hud_objectives.h"
#include "match/revive_system.h"
#include "stage/level.h"
#include "stage/objectives/specified_unit.h"
#include "stage/objectives/war_cumulatif_hp.h"
#include "stage/objectives/win_objective.h"

namespace tt::journey {
namespace {

/// The last offer of a match is no revive but a free win, and is never taken.
constexpr float kFairRevives = ReviveSystem::kRevivesPerMatch - 1;
constexpr float kDefaultTries = 5;
constexpr float kSecondsToBegin = 15;
/// Well beyond any stage: a match that lasts this long is stuck.
constexpr float kSecondsToEnd = 600;
/// A panel bounces as it lands.
constexpr float kSecondsToSettle = 1;
constexpr float kSecondsBetweenGlances = 0.25f;

bool Shows(const std::string& name) { return !FindAll(name).empty(); }

/// Whether the level's goal has been reached: its last section won, or that section's targets, count or army all
/// down. A clock and a way out are left aside, since a lost match's clock reads zero.
bool IsLevelGoalMet() {
    const Ref<Level> level = Level::Instance();
    if (!level) return false;
    if (level->currentStage >= level->totalStage) return true;
    const Ref<Object> section = level->CurrentSection();
    const Ref<WinObjective> goal = section ? section->Get<WinObjective>() : nullptr;
    // Until the walk into it is over, the last section's counts have not begun.
    if (level->currentStage != level->totalStage - 1 || !goal || !section->IsActive() || level->movingStage) {
        return false;
    }

    Ref<SpecifiedUnit> targets;
    for (const Shared<Objective>& record : goal->objectives) {
        if (!targets && record->condition == ObjectiveCondition::SpecificUnit) targets = record->unitSpecified;
    }
    int judged = 0;
    int met = 0;
    for (const Shared<Objective>& record : goal->objectives) {
        const std::optional<bool> isMet = [&]() -> std::optional<bool> {
            switch (record->condition) {
                case ObjectiveCondition::SpecificUnit: {
                    const Ref<SpecifiedUnit> holder = record->unitSpecified ? record->unitSpecified : targets;
                    // A building is down as it collapses, before it leaves the list.
                    const auto isDown = [](const Ref<Object>& unit) { return !UnitBase::On(unit)->isAlive; };
                    return holder && std::ranges::all_of(holder->specifiedUnits, isDown);
                }
                case ObjectiveCondition::UnitCount: return goal->remainingUnits <= 0;
                case ObjectiveCondition::War: return goal->enemyWarHp && goal->enemyWarHp->GetHP() <= 0;
                default: return std::nullopt;
            }
        }();
        if (!isMet) continue;
        ++judged;
        met += *isMet;
    }
    return judged > 0 && (goal->objectiveType == ObjectiveType::And ? met == judged : met > 0);
}

void Press(Run& run, const std::string& name) {
    for (const char* command : {"until-tappable", "tap"}) {
        const Step step{.command = command, .arguments = {name}};
        Command::For(step).perform(run, Arguments(step.arguments));
    }
}

/// One match, from its first frame to its result panel.
class Sitting {
public:
    explicit Sitting(Run& run) : _run(run) {
        const auto hasBegun = [] {
            const Ref<GameManager> match = GameManager::Instance();
            return match && match->firstPlayer && !match->isGameOver;
        };
        if (!run.WaitUntil(hasBegun, kSecondsToBegin)) throw Failure("no match has begun");
        _match = GameManager::Instance();
        _hero = UnitBase::On(_match->firstPlayer);
        _health = _hero->currentHealth;
        _heroName = _hero->unitData->unitName;
        _fullHealth = _hero->unitData->HP;
        _difficulty = RuntimeData::Instance()->CurrentDifficulty;
    }

    /// True for a win.
    bool PlayOut(int revivesAllowed) {
        for (float sat = 0; sat < kSecondsToEnd; sat += kSecondsBetweenGlances) {
            Watch();
            if (HUD_Objectives::Instance()->isDoingTutorial) {
                // The pilot's arrow keys may turn the page first, as they do for a person.
                if (FindTappable("Tutorial/Advance")) {
                    try {
                        Press(_run, "Tutorial/Advance");
                    } catch (const Failure&) {
                        if (FindTappable("Tutorial/Advance")) throw;
                    }
                }
            } else if (_match->isGameOver) {
                if (Shows("REMATCH")) return Finish(RuntimeData::Instance()->players.at(0)->isTheWinner);
                if (Shows("YOU WIN")) return Finish(true);
                if (Shows("YOU LOSE")) {
                    Finish(false);
                    if (_goalReachedAt && *_goalReachedAt <= _lostAt) {
                        throw Failure("\"YOU LOSE\" shows, though the level's goal was reached before it was lost");
                    }
                    return false;
                }
                if (Shows("GIVE UP")) AnswerOffer(revivesAllowed);
            }
        }
        const Vec3 place = _hero ? _hero->Position() : Vec3();
        throw Failure(fmt::format("the match does not end; the hero is at ({:.0f}, {:.0f})", place.x, place.y));
    }

private:
    void Watch() {
        for (int frame = 0; frame < RoundToInt(kSecondsBetweenGlances / Run::kFrame); ++frame) {
            _run.Frame();
            if (!_match) throw Failure("the match was left before its end");
            if (const Ref<UnitBase> opponent = UnitBase::On(_match->secondPlayer)) {
                _opponentName = opponent->unitData->unitName;
            }
            if (!_match->isGameOver && !HUD_Objectives::Instance()->isDoingTutorial) _seconds += Run::kFrame;
            // A goal reached in the frame of the loss counts as before it: the two came together.
            ++_frames;
            if (!_goalReachedAt && IsLevelGoalMet()) _goalReachedAt = _frames;
            if (!std::exchange(_wasLost, _match->isGameLost) && _match->isGameLost) _lostAt = _frames;
            const float health = _hero ? std::max(0.0f, _hero->currentHealth) : 0;
            _damage += std::max(0.0f, std::exchange(_health, health) - health);
        }
    }

    void AnswerOffer(int revivesAllowed) {
        constexpr float kSecondsOfVideo = 30;
        const bool accepts = _revives < revivesAllowed && Shows("REVIVE!");
        _run.Wait(kSecondsToSettle);
        Press(_run, accepts ? "REVIVE!" : "GIVE UP");
        if (accepts) ++_revives;
        if (!_run.WaitUntil([] { return !Shows("Revive Offer"); }, kSecondsOfVideo)) {
            throw Failure("the offer of a revive stays open");
        }
    }

    bool Finish(bool isWin) {
        const int seconds = RoundToInt(_seconds);
        fmt::print("| {} | {} | {} | {}:{:02} | {:.0f} | {:.0f}% | {} |\n", Title(), _heroName, isWin ? "won" : "lost",
                   seconds / 60, seconds % 60, _damage, 100 * _damage / _fullHealth, _revives);
        ++(isWin ? _run.Results().wins : _run.Results().losses);
        _run.Wait(kSecondsToSettle);
        return isWin;
    }

    /// A duel is named by its opponent and, against the computer, its difficulty.
    std::string Title() const {
        const RuntimeData& runtime = *RuntimeData::Instance();
        if (runtime.isMultiplayerVersus) {
            const bool isComputer = !runtime.players.at(1)->isPlayer;
            return fmt::format("Duel with {}{}", _opponentName,
                               isComputer ? fmt::format(" ({})", EnumName(_difficulty)) : "");
        }
        const Ref<StageInfo> stage = _match->tempCurrentStageInfo;
        return stage ? stage->titleStage : "Mission";
    }

    Run& _run;
    Ref<GameManager> _match;
    Ref<UnitBase> _hero;
    std::string _opponentName;
    Difficulty _difficulty = Difficulty::None;
    std::string _heroName;
    float _fullHealth = 0;
    float _health = 0;
    float _damage = 0;
    float _seconds = 0;  ///< Of play: without the tutorial's pages, the endings and the videos.
    int _revives = 0;
    /// Frames watched, and the frames in which the level's goal was first reached and the match last lost.
    int _frames = 0;
    std::optional<int> _goalReachedAt;
    int _lostAt = 0;
    bool _wasLost = false;
};

const Command kPlayOut("play-out [REVIVES]", [](Run& run, const Arguments& arguments) {
    Sitting(run).PlayOut(RoundToInt(arguments.NumberOr(0, kFairRevives)));
});

const Command kWins(
    "wins FEWEST MOST",
    [](Run& run, const Arguments& arguments) {
        const Run::Record record = std::exchange(run.Results(), {});
        if (record.wins < arguments.Number(0) || record.wins > arguments.Number(1)) {
            throw Failure(fmt::format("{} of {} matches were won", record.wins, record.wins + record.losses));
        }
    },
    Command::Kind::SetUp);

const Command kPlayToWin("play-to-win [TRIES]", [](Run& run, const Arguments& arguments) {
    int triesLeft = RoundToInt(arguments.NumberOr(0, kDefaultTries));
    while (!Sitting(run).PlayOut(RoundToInt(kFairRevives))) {
        if (--triesLeft <= 0) throw Failure("every try was lost");
        Press(run, "TRY AGAIN");
    }
});

}  // namespace
}  // namespace tt::journey
