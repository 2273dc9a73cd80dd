// Ways into a match, and to its end, that no player has.

#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/character_skill.h"
#include "characters/units/unit_base.h"
#include "data/state/character_selection.h"
#include "data/state/runtime_data.h"
#include "engine/content/library.h"
#include "journey/command.h"
#include "journey/quick_match.h"
#include "journey/sight.h"
#include "match/game_manager.h"

namespace tt::journey {
namespace {

// Launches the run into kBackstage and returns the means to start a match from there. The callback
// that steps the run by a frame holds a reference to it, so the run must outlive the result. The
// tutorial flag is cleared here, which is why kTutorial sets it only afterwards.
QuickMatch GoBackstage(Run& run) {
    run.LaunchInto(QuickMatch::kBackstage);
    QuickMatch backstage([&run] { run.Frame(); });
    RuntimeData::Instance()->SetIsPlayingTutorial(false);
    return backstage;
}

/// The word itself, unless it is a pattern such as "campaigns/*/stage_*": then any of the files that it matches.
std::string Stage(Run& run, const std::string& word) {
    // Only a word with a star is checked against the content; a plain path is passed on as it is.
    if (word.find('*') == std::string::npos) return word;
    std::vector<std::string> paths = Content::List("");
    std::erase_if(paths, [&](const std::string& path) { return !Matches(word, path); });
    if (paths.empty()) throw Failure("no stage matches " + word);
    return run.Pick(paths);
}

/// The word itself, unless it is "any": then any costume of the roster.
std::string Fighter(Run& run, const std::string& word) {
    if (word != "any") return word;
    // The character is picked before the costume, so the number of costumes that a character has
    // does not weigh on whether it is picked.
    const Ref<Characters> character = run.Pick(CharacterSelection::Instance()->characterDatabase);
    // Each costume names its data in its own file.
    const Ref<UnitBase> unit = run.Pick(character->prefabCharacter).Get()->Get<UnitBase>();
    // The file without its extension: "a/b.c" is returned as "a/b".
    return std::filesystem::path(World::Local<Library>().OriginOf(*unit)->file).replace_extension();
}

Ref<CharacterMainController> Player(const Arguments& arguments) {
    const Ref<GameManager> match = GameManager::Instance();
    // Only the number 2 means the second player; no argument, or any other number, means the
    // first. Without a match the fighter is null, which fails below.
    const Ref<Object> fighter = !match                          ? nullptr
                                : arguments.NumberOr(0, 1) == 2 ? match->secondPlayer
                                                                : match->firstPlayer;
    if (!fighter) throw Failure("that player is not in a match");
    return fighter->Get<CharacterMainController>();
}

const Command kMatch(
    "match STAGE FIGHTER",
    [](Run& run, const Arguments& arguments) {
        const QuickMatch backstage = GoBackstage(run);
        // Resolved in a statement of its own, so that the stage is picked before the fighter.
        const std::string stage = Stage(run, arguments.Word(0));
        backstage.Play(stage, Fighter(run, arguments.Word(1)));
    },
    Command::Kind::SetUp);

const Command kTutorial(
    "tutorial STAGE FIGHTER",
    [](Run& run, const Arguments& arguments) {
        const QuickMatch backstage = GoBackstage(run);
        // Must follow GoBackstage, which clears the flag. The words are used as they stand, so
        // patterns and "any" are not resolved here.
        RuntimeData::Instance()->SetIsPlayingTutorial(true);
        backstage.Play(arguments.Word(0), arguments.Word(1));
    },
    Command::Kind::SetUp);

/// The computer's difficulty in a duel: Medium unless the word names another.
Difficulty Level(const Arguments& arguments, size_t index) {
    constexpr std::array kLevels{Difficulty::Easy, Difficulty::Medium, Difficulty::Hard, Difficulty::Ultra};
    if (index >= arguments.Count()) return Difficulty::Medium;
    const std::optional<Difficulty> level = ParseEnum<Difficulty>(arguments.Word(index));
    // Difficulty has other values, such as None, so a word that parses must also be one of the
    // four levels.
    if (!level || std::ranges::find(kLevels, *level) == kLevels.end()) {
        throw Failure("unknown difficulty " + arguments.Word(index) + "; Easy, Medium, Hard or Ultra");
    }
    return *level;
}

const Command kDuel(
    "duel STAGE FIGHTER FIGHTER computer|watch|shared|split [DIFFICULTY]",
    [](Run& run, const Arguments& arguments) {
        const std::string& seating = arguments.Word(3);
        const bool isForTwo = seating == "shared" || seating == "split";
        if (!isForTwo && seating != "computer" && seating != "watch") throw Failure("unknown seating " + seating);
        // Seating and difficulty are checked before the launch, so a mistyped word fails at once.
        const Difficulty level = Level(arguments, 4);
        const ScreenType layout = seating == "computer" ? ScreenType::LandscapeNormal
                                  : seating == "split"  ? ScreenType::LandscapeSplit
                                                        : ScreenType::LandscapeZoom;
        const QuickMatch backstage = GoBackstage(run);
        const std::string stage = Stage(run, arguments.Word(0));
        // Braces evaluate from left to right, so the first fighter is picked before the second.
        // The two flags are {true, false} for computer, {false, false} for watch and {true, true}
        // for shared and split.
        backstage.PlayDuel(stage, {Fighter(run, arguments.Word(1)), Fighter(run, arguments.Word(2))},
                           {seating != "watch", isForTwo}, layout, level);
    },
    Command::Kind::SetUp);

const Command kFall("fall [PLAYER]", [](Run&, const Arguments& arguments) {
    const Ref<UnitBase> unit = Player(arguments)->unitBase;
    unit->ReceiveInstantDamage(unit->currentHealth);
});

const Command kWin("win", [](Run& run, const Arguments&) {
    // The instance is asked for anew each time, since there may be none yet.
    const auto isReady = [] { return GameManager::Instance() && GameManager::Instance()->isGameReady; };
    if (!run.WaitUntil(isReady, 10)) throw Failure("no match has begun");
    GameManager::Instance()->GameOver(true);
});

const Command kCharge("charge [PLAYER]", [](Run&, const Arguments& arguments) {
    Player(arguments)->skill->SetEnergySkillU(CharacterSkill::kFullEnergy);
});

}  // namespace
}  // namespace tt::journey
