// Ways into a match, and to its end, that no player has.

#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/character_skill.h"
#include "characters/units/unit_base.h"
#include "data/state/runtime_data.h"
#include "journey/command.h"
#include "journey/quick_match.h"
#include "match/game_manager.h"

namespace tt::journey {
namespace {

QuickMatch GoBackstage(Run& run) {
    run.LaunchInto(QuickMatch::kBackstage);
    const QuickMatch backstage([&run] { run.Frame(); });
    RuntimeData::Instance()->SetIsPlayingTutorial(false);
    return backstage;
}

Ref<CharacterMainController> Player(const Arguments& arguments) {
    const Ref<GameManager> match = GameManager::Instance();
    const Ref<Object> fighter = !match                          ? nullptr
                                : arguments.NumberOr(0, 1) == 2 ? match->secondPlayer
                                                                : match->firstPlayer;
    if (!fighter) throw Failure("that player is not in a match");
    return fighter->Get<CharacterMainController>();
}

const Command kMatch(
    "match STAGE FIGHTER",
    [](Run& run, const Arguments& arguments) { GoBackstage(run).Play(arguments.Word(0), arguments.Word(1)); },
    Command::Kind::SetUp);

const Command kTutorial(
    "tutorial STAGE FIGHTER",
    [](Run& run, const Arguments& arguments) {
        const QuickMatch backstage = GoBackstage(run);
        RuntimeData::Instance()->SetIsPlayingTutorial(true);
        backstage.Play(arguments.Word(0), arguments.Word(1));
    },
    Command::Kind::SetUp);

const Command kDuel(
    "duel STAGE FIGHTER FIGHTER computer|watch|shared|split",
    [](Run& run, const Arguments& arguments) {
        const std::string& seating = arguments.Word(3);
        const bool isForTwo = seating == "shared" || seating == "split";
        if (!isForTwo && seating != "computer" && seating != "watch") throw Failure("unknown seating " + seating);
        const ScreenType layout = seating == "computer" ? ScreenType::LandscapeNormal
                                  : seating == "split"  ? ScreenType::LandscapeSplit
                                                        : ScreenType::LandscapeZoom;
        GoBackstage(run).PlayDuel(arguments.Word(0), {arguments.Word(1), arguments.Word(2)},
                                  {seating != "watch", isForTwo}, layout);
    },
    Command::Kind::SetUp);

const Command kFall("fall [PLAYER]", [](Run&, const Arguments& arguments) {
    const Ref<UnitBase> unit = Player(arguments)->unitBase;
    unit->ReceiveInstantDamage(unit->currentHealth);
});

const Command kWin("win", [](Run& run, const Arguments&) {
    const auto isReady = [] { return GameManager::Instance() && GameManager::Instance()->isGameReady; };
    if (!run.WaitUntil(isReady, 10)) throw Failure("no match has begun");
    GameManager::Instance()->GameOver(true);
});

const Command kCharge("charge [PLAYER]", [](Run&, const Arguments& arguments) {
    Player(arguments)->skill->SetEnergySkillU(CharacterSkill::kFullEnergy);
});

}  // namespace
}  // namespace tt::journey
