/*
 * Exercises the game's saving through real files: records are written, damaged, locked or blocked
 * on disk, the game is started again, and what it restored is compared with what it should hold.
 * Three files matter most: the main save, the campaign and the daily missions, and many tests
 * check that the two intact ones can rebuild the third. The helpers on top build and alter record
 * texts, while the fixture's Boot, EnterMenu and Launch drive the game between steps. Tests that
 * loop over several cases empty the save folder before each, so that no file of one case can help
 * the next.
 */
#include "core/utils/list_utils.h"
#include "data/data_test.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/set_aside.h"
#include "engine/ui/text.h"
#include "journey/forbid.h"

#include <fmt/ranges.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <regex>

namespace tt {
namespace {

using namespace std::chrono_literals;
using enum CampaignType;
using SaveSystem::SAVE_CAMPAIGN, SaveSystem::SAVE_DAILY, SaveSystem::SAVE_FILE, SaveSystem::SAVE_NEW_DAILY;
using testing::ElementsAre, testing::HasSubstr;

// Names bring their own leading slash, as in "/plain", because nothing is put between folder and
// name.
std::string PathOf(std::string_view name) { return SaveSystem::SAVE_FOLDER().append(name); }
// The text goes to disk as given, without encryption, so a caller chooses whether the game meets
// plain JSON, an encrypted record or rubbish.
void Put(std::string_view name, std::string_view text) { Files::Write(PathOf(name), text); }

/// Stage statuses as the game writes them, from a letter for each: done, open or locked.
std::string Stages(std::string_view letters) {
    std::vector<std::string> statuses;
    for (const char letter : letters) {
        // 'D' gives both flags true, '-' gives both false, and any other letter is open but not
        // done. "Do-" thus becomes true/true, false/true, false/false in the order hasDone,
        // isUnlocked.
        statuses.push_back(fmt::format(R"({{"hasDone":{},"isUnlocked":{}}})", letter == 'D', letter != '-'));
    }
    return fmt::format("[{}]", fmt::join(statuses, ","));
}

/// The records of a first start of the miniature game.
const std::string kFirstSave =
    R"({"isTutorialHasDone":false,"characterSaveDatas":[)"
    R"({"_characterIndex":0,"_areCostumesUnlocked":[true,false,false]},)"
    R"({"_characterIndex":1,"_areCostumesUnlocked":[false,false,false]},)"
    R"({"_characterIndex":2,"_areCostumesUnlocked":[true,false,true]},)"
    R"({"_characterIndex":3,"_areCostumesUnlocked":[false,false,false]},)"
    R"({"_characterIndex":4,"_areCostumesUnlocked":[false,false,false]}],)"
    R"("latestHeroCharacterSelected":0,"latestHeroCostumeSelected":0,"latestVillainCharacterSelected":2,)"
    R"("latestVillainCostumeSelected":0,"versusDifficulty":0,"latestArenaSelected":0,)"
    R"("latestVersusStageSelected":0,"heroStageStatuses":)" +
    Stages("o---") + R"(,"villainStageStatuses":)" + Stages("o---") +
    R"(,"isVersusModeUnlocked":true,"isMissionModeUnlocked":false})";
// The campaign counterpart of the record above. campaignType 2 carries two unlock flags where the
// others carry one, which is what the tests with Gaia read back.
const std::string kFirstCampaign =
    R"({"modeStatusDatas":[{"unlock":[true],"gameMode":0},{"unlock":[true],"gameMode":1},)"
    R"({"unlock":[false],"gameMode":2}],"stageStatusDatas":[)"
    R"({"unlock":[true],"campaignType":0,"stageStatuses":)" +
    Stages("o---") + R"(},{"unlock":[true],"campaignType":1,"stageStatuses":)" + Stages("o---") +
    R"(},{"unlock":[false,false],"campaignType":2,"stageStatuses":)" + Stages("o---") +
    R"(},{"unlock":[false],"campaignType":3,"stageStatuses":)" + Stages("o---") +
    R"(},{"unlock":[false],"campaignType":4,"stageStatuses":)" + Stages("o---") + "}]}";

/// A whole record with some of its values changed.
std::string Changed(const std::string& record, std::string_view changes) {
    // Works on the top level alone: the new value takes the place of the whole old one, so a
    // changed list must be given in full. Keys keep their order in the printed text.
    Json json = Json::Parse(record).value();
    auto& entries = std::get<Json::Map>(json.value);
    Json changed = Json::Parse(changes).value();
    for (Json::Entry& change : std::get<Json::Map>(changed.value)) {
        // A key in the changes must already exist in the record, since the entry found is
        // dereferenced without a check.
        std::ranges::find(entries, change.key, &Json::Entry::key)->value = std::move(change.value);
    }
    return json.Print();
}

/// The first match of the pattern replaced, in the plain text of the record.
std::function<std::string(std::string)> Replaced(std::string pattern, std::string replacement) {
    // Captures by value, because the returned function outlives both parameters.
    return [=](const std::string& text) {
        const std::string plain = SaveSystem::Decrypt(text, "").value();
        const std::string changed =
            std::regex_replace(plain, std::regex(pattern), replacement, std::regex_constants::format_first_only);
        // A pattern that matches nothing would hand back an undamaged record, and the test using
        // it would prove nothing. This makes such a pattern fail by name.
        EXPECT_NE(changed, plain) << pattern;
        return SaveSystem::Encrypt(changed);
    };
}

/// Every character index of save.json, moved by so much.
std::function<std::string(std::string)> EveryCharacterIndexMovedBy(int shift) {
    // A regex replacement can't do arithmetic, so the text is rebuilt piece by piece. With a shift
    // of 100, the indices 0 to 4 become 100 to 104, which leaves a well-formed list in which no
    // character is known.
    return [=](const std::string& text) {
        const std::string plain = SaveSystem::Decrypt(text, "").value();
        const std::regex pattern(R"("_characterIndex":(-?\d+))");
        std::string changed;
        // Marks where the text not yet copied begins. Each match copies what lies before it, adds
        // the moved index and sets the mark behind itself; the tail is added after the loop. The
        // iterators point into the plain text, which must stay unchanged meanwhile.
        auto rest = plain.cbegin();
        for (std::sregex_iterator match(plain.begin(), plain.end(), pattern), end; match != end; ++match) {
            changed.append(rest, (*match)[0].first);
            changed += fmt::format(R"("_characterIndex":{})", std::stoi((*match)[1].str()) + shift);
            rest = (*match)[0].second;
        }
        changed.append(rest, plain.cend());
        EXPECT_NE(changed, plain);
        return SaveSystem::Encrypt(changed);
    };
}

class SavesTest : public DataTest {
protected:
    // The common starting point of the damage tests: one campaign win and five daily wins, just
    // enough to fill one costume bar. Afterwards those tests expect Rampage at "Do--", a second
    // costume for character 0, a first one for character 4 and a daily costume count of 1.
    // Changing the number of wins changes all of these expectations.
    void PlayAWhile() {
        Launch();
        WinStage(Rampage, 0);
        for (int win = 0; win < 5; ++win) WinDaily(0);
    }
};

TEST_F(SavesTest, FirstStartOpensFirstStagesAndDefaultCharacters) {
    Launch();
    EXPECT_EQ(Progress(Rampage), "o---");
    EXPECT_THAT(Costumes(0), ElementsAre(true, false, false));
    EXPECT_THAT(Costumes(1), ElementsAre(false, false, false));
    EXPECT_THAT(Costumes(2), ElementsAre(true, false, true));
    EXPECT_EQ(roster->CurrentCharacterEnemyEquip(), 2);
    EXPECT_FALSE(runtime->IsModeUnlock(GameMode::Mission));
    ASSERT_EQ(runtime->DailyMission().activedDailyMissions.size(), 2);
    EXPECT_TRUE(Daily(0).isActive && Daily(1).isActive && Daily(1).canGetDominatorToken);
    // The beginning of the file is compared as text, so key order and spelling count too. The
    // reset target is the midnight that follows the test clock's 23:59 on 31 January.
    EXPECT_THAT(
        *SaveSystem::LoadDaily(),
        testing::StartsWith(
            R"({"resetTarget":{"year":2027,"month":2,"day":1,"hour":0,"minute":0,"second":0},"playerHasToken":false,"activedDailyMissions":[{"isActive":true,"missionIndex":0,)"));
    // The match is exact, so the key has to be spelt here just as it is in the written file.
    EXPECT_THAT(*SaveSystem::LoadDaily(), HasSubstr(R"("loseObjetives":)"));
}

TEST_F(SavesTest, OpenSslReadsAndWritesTheFiles) {
    // Key and vector are passed directly as hex, so openssl derives nothing from a password. The
    // options -a -A mean base64 on a single line, the form in which the game keeps its files. The
    // result is the status of the command, 0 on success.
    const auto openssl = [](std::string_view direction, std::string_view from, std::string_view to) {
        return std::system(fmt::format("openssl enc {} -aes-256-cbc -a -A -K {} -iv {} -in {} -out {}", direction,
                                       TT_SAVE_KEY_HEX, TT_SAVE_IV_HEX, PathOf(from), PathOf(to))
                               .c_str());
    };
    if (std::system("command -v openssl >/dev/null") != 0) GTEST_SKIP() << "openssl is not installed";
    Launch();
    ASSERT_EQ(openssl("-d", SAVE_FILE, "/plain"), 0);
    // Compares byte for byte, so this also pins the order of the keys and the absence of spaces in
    // what the game writes.
    EXPECT_EQ(SaveSystem::RawLoad("/plain"), kFirstSave);

    // Now the other way round: a record encrypted by openssl has to be read by the game, with
    // values that differ from a first start so that falling back to defaults would show.
    Put("/plain",
        Changed(kFirstSave, R"({"isTutorialHasDone":true,"latestArenaSelected":2,"latestVersusStageSelected":6})"));
    ASSERT_EQ(openssl("-e", "/plain", SAVE_FILE), 0);
    Launch();
    Run(0.5f);
    EXPECT_TRUE(runtime->IsTutorialDone());
    EXPECT_EQ(roster->VersusStageIndex(), 6);
}

TEST_F(SavesTest, PlainJsonIsAcceptedOnceAndEncrypted) {
    // The letter outside ASCII shows that multi-byte text survives both the plain reading and the
    // round through encryption.
    const std::string text = R"({"name":"Ræptor"})";
    Put(SAVE_FILE, text);
    EXPECT_EQ(SaveSystem::Load(), text);
    // The first load has already replaced the plain file. The comparison works because encrypting
    // the same text twice gives the same result; a random vector for each write would break it.
    EXPECT_EQ(SaveSystem::RawLoad(SAVE_FILE), SaveSystem::Encrypt(text));
    EXPECT_EQ(SaveSystem::Load(), text);
}

TEST_F(SavesTest, SaveWithoutCampaignFileIsMigrated) {
    // Only the main save is put on disk, so the campaign must be derived from its two stage lists.
    // Three finished stages have to become "DDD-" in a campaign of four, open Mission mode and
    // both parts of Gaia, and leave Titan closed.
    Put(SAVE_FILE, Changed(kFirstSave, R"({"heroStageStatuses":)" + Stages("DDD") + R"(,"villainStageStatuses":)" +
                                           Stages("DDD") + "}"));
    Boot();
    EXPECT_EQ(Progress(Hunter), "DDD-");
    EXPECT_THAT(runtime->GetUnlockCampaignDatas(Gaia), ElementsAre(true, true));
    EXPECT_TRUE(runtime->IsModeUnlock(GameMode::Mission));
    EXPECT_FALSE(runtime->IsCampaignUnlock(Titan));
    EXPECT_TRUE(SaveSystem::CheckByPath(SAVE_CAMPAIGN));
    EnterMenu();
    EXPECT_TRUE(Costumes(1)[0]) << "Gaia's default character";
}

TEST_F(SavesTest, OldDailyFileIsMigratedAndRemoved) {
    // The old format names a single enemyType where the new one keeps a list, and spells the
    // amount variableAmmount. The first section has a content type that must end up without a
    // spawner, the second one that uses it. The line breaks inside the text are mere white space
    // to the parser.
    Put(SAVE_DAILY, R"({"playerHasToken":true,"activedDailyMissions":[{"isActive":true,"missionIndex":0,
        "currentCollectedProgress":3,"gameMode":2,"enemyType":1,"sections":[{"spawnerSetDatas":1,"contentType":9},
        {"spawnerSetDatas":1,"contentType":0,"variableAmmount":77}]}]})");
    Launch();
    EXPECT_FALSE(SaveSystem::CheckByPath(SAVE_DAILY));
    // The first start converts the old file and removes it, so this one can read the progress from
    // the new file alone.
    Launch();
    EXPECT_EQ(Daily(0).currentCollectedProgress, 3);
    EXPECT_THAT(Daily(0).enemyTypes, ElementsAre(EnemyType::Herbivore));
    const Ref<StageData> stage = runtime->ConvertDailyData(Daily(0));
    EXPECT_FALSE(stage->sections.at(0)->UseSpawner());
    EXPECT_EQ(stage->sections.at(1)->SpawnerSetDatas().size(), 2);
    EXPECT_EQ(stage->sections.at(1)->info.variableAmount, 77);
    EXPECT_THAT(Costumes(3), ElementsAre(true, true, true)) << "the token";
}

TEST_F(SavesTest, OnlyTheContentDatabaseShrinksACampaign) {
    Put(SAVE_FILE, kFirstSave);
    // Lists of the wrong length: six stages for Rampage, one for Hunter and a single unlock flag
    // for Gaia. Short lists are to be padded with locked entries, while the long one must stay
    // long until the number of real stages is known.
    Put(SAVE_CAMPAIGN,
        Changed(kFirstCampaign,
                fmt::format(R"({{"stageStatusDatas":[{{"unlock":[true],"campaignType":0,"stageStatuses":{}}},
        {{"unlock":[true],"campaignType":1,"stageStatuses":{}}},{{"unlock":[true],"campaignType":2,"stageStatuses":{}}}]}})",
                            Stages("-----D"), Stages("D"), Stages("-"))));
    Boot();
    // The second start reads what the first one left behind, so a repair that cut the list while
    // saving would show here.
    Boot();
    EXPECT_EQ(Progress(Rampage), "o----D");
    EXPECT_EQ(Progress(Hunter), "D---");
    EXPECT_THAT(runtime->GetUnlockCampaignDatas(Gaia), ElementsAre(true, false));
    EXPECT_TRUE(runtime->IsCampaignUnlock(Rampage));
    EnterMenu();
    // Entering the menu brings the content database, which knows four Rampage stages. Only now
    // does "o----D" lose its last two entries, and with them the finished sixth stage.
    EXPECT_EQ(Progress(Rampage), "o---");
}

TEST_F(SavesTest, BadSelectionsBecomeDefaultsAndCostumeListsFit) {
    // Each bad value falls back by itself: costume 9 to 0, villain -4 to 2, arena 77 to the first
    // jungle, stage -1 to 0. Hero 1 is a valid index and stays. Costume lists are fitted to three
    // entries, so five flags are cut and a single one is padded with false.
    Put(SAVE_FILE,
        Changed(kFirstSave,
                R"({"latestHeroCharacterSelected":1,"latestHeroCostumeSelected":9,"latestVillainCharacterSelected":-4,
        "latestArenaSelected":77,"latestVersusStageSelected":-1,"characterSaveDatas":[
        {"_characterIndex":0,"_areCostumesUnlocked":[true,true,false,true,true]},{"_characterIndex":4,"_areCostumesUnlocked":[true]}]})"));
    Launch();
    EXPECT_EQ(roster->CurrentCharacterPlayerEquip(), 1);
    EXPECT_EQ(roster->CurrentCostumePlayerEquip(), 0);
    EXPECT_EQ(roster->CurrentCharacterEnemyEquip(), 2);
    EXPECT_EQ(roster->ArenaSelected(), BGArena::JungleNormal);
    EXPECT_EQ(roster->VersusStageIndex(), 0);
    EXPECT_THAT(Costumes(0), ElementsAre(true, true, false));
    EXPECT_THAT(Costumes(4), ElementsAre(true, false, false));
}

TEST_F(SavesTest, SavingAsTheDatabaseArrivesKeepsDominatorProgress) {
    Launch();
    WinStage(Dominator, 0);
    Boot();
    // Brings the database in by hand, without the menu, to save in the first frame after its
    // arrival. The stages it delivers must already carry the loaded status, or the save would
    // write the win away.
    Instantiate(Content::Load<Object>("test/database"));
    Frame();
    EXPECT_TRUE(runtime->StagesOf(Dominator)[0]->status->hasDone);
    saves->Save();
    Launch();
    EXPECT_EQ(Progress(Dominator), "Do--");
}

TEST_F(SavesTest, ADamagedFileIsSetAsideAndCostsNoCostume) {
    // In order: a file cut in half, an empty one, one with eight characters overwritten, one with
    // bytes that are no text, and a readable record with values of the wrong type. The overwritten
    // characters are still valid base64, so that damage shows only after decoding. The last record
    // has one key for each of the three files, so the same text is wrong for whichever it
    // replaces.
    const std::function<std::string(std::string)> damages[] = {
        [](std::string text) { return text.substr(0, text.size() / 2); },
        [](std::string) { return ""; },
        [](std::string text) { return text.replace(40, 8, "AAAAAAAA"); },
        [](std::string) { return "\xff\xfe not a save"; },
        [](std::string) {
            return SaveSystem::Encrypt(R"({"isTutorialHasDone":3,"modeStatusDatas":1,"resetTarget":[]})");
        },
    };
    for (const std::string_view name : {SAVE_FILE, SAVE_CAMPAIGN, SAVE_NEW_DAILY}) {
        for (const auto& damage : damages) {
            std::filesystem::remove_all(SaveSystem::SAVE_FOLDER());
            PlayAWhile();
            const std::string damaged = damage(*SaveSystem::RawLoad(name));
            SCOPED_TRACE(std::string(name) + ": " + damaged.substr(0, 60));
            Put(name, damaged);
            Boot();  // Quitting before the menu must not forget what there is to restore.
            Launch();
            // Starting once more shows that the rebuilt files can themselves be read and that
            // nothing restored lived in memory alone.
            Launch();
            EXPECT_EQ(SaveSystem::RawLoad(std::string(name) + ".damaged"), damaged);
            EXPECT_EQ(Progress(Rampage), "Do--");
            EXPECT_THAT(Costumes(0), ElementsAre(true, true, false));
            EXPECT_THAT(Costumes(4), ElementsAre(true, false, false));
            // The count of costumes won is held in the daily file, so losing that file resets it
            // to 0. The costume itself is still owned, as the check above shows.
            EXPECT_EQ(Daily(0).unlockedCostumeIndex, name == SAVE_NEW_DAILY ? 0 : 1);
        }
    }
}

TEST_F(SavesTest, TheNoticeOfADamagedFileSaysInThePlayersWordsWhatItHeld) {
    const Ref<Object> warning = Spawn("{extends: app/save_warning, SaveWarning: {secondsShown: 1}}");
    const std::pair<std::string, const char*> cases[] = {
        {std::string(SAVE_FILE), "Your costumes and choices"},
        {std::string(SAVE_CAMPAIGN), "Your campaign progress"},
        {std::string(SAVE_NEW_DAILY), "Your daily missions"},
        {std::string(SAVE_DAILY), "Your daily missions"},
        {"/preferences.json", "Your settings"},
        {"/other.json", "A saved file"},
    };
    for (const auto& [name, held] : cases) {
        Put(name, "damaged");
        // Reports the file directly instead of loading it, so that names the save system doesn't
        // load can be tried as well.
        SetAside::Keep(PathOf(name));
        Run(1);
        // The notice shows the bare file name: "/other.json" becomes "other.json.damaged".
        const std::string refuge = name.substr(1) + ".damaged";
        EXPECT_EQ(warning->FindChild("Notice/Strip/Reason")->Get<Text>()->text,
                  fmt::format("{} could not be read. The game rebuilt what it could from your other saves, and kept "
                              "the damaged file as {}.",
                              held, refuge));
        // Together with the second above this is well past the one second that a notice is shown,
        // so it has gone before the next case puts up its own.
        Run(1.5f);
        EXPECT_FALSE(warning->FindChild("Notice")->IsActiveSelf()) << name;
    }
}

// A record that parses but that the game cannot have written is no truer than one that does not parse.
TEST_F(SavesTest, ARecordOfTheWrongShapeIsSetAsideAndTheOtherFilesVouchForWhatItHeld) {
    const auto empty = [](std::string) { return SaveSystem::Encrypt("{}"); };
    // Every damage here leaves valid JSON inside valid encryption, so only checks of the content
    // can find it. Replaced touches the first match alone: emptying a costume list empties that of
    // character 0, and turning campaignType 1 into 0 gives two entries of type 0 and none of type
    // 1.
    const std::pair<std::string_view, std::function<std::string(std::string)>> damages[] = {
        {SAVE_FILE, empty},
        {SAVE_FILE, Replaced(R"("_characterIndex":0)", R"("_characterIndex":-1)")},
        {SAVE_FILE, Replaced(R"("_areCostumesUnlocked":\[true)", R"("_areCostumesUnlocked":[null)")},
        {SAVE_FILE,
         [](std::string text) {
             // Here the whole list goes, while every other key keeps its played value.
             return SaveSystem::Encrypt(Changed(*SaveSystem::Decrypt(text, ""), R"({"characterSaveDatas":[]})"));
         }},
        {SAVE_FILE, Replaced(R"(,"latestArenaSelected":0)", "")},
        {SAVE_FILE, Replaced(R"("_areCostumesUnlocked":\[[^\]]*\])", R"("_areCostumesUnlocked":[])")},
        {SAVE_FILE, Replaced(R"("villainStageStatuses":\[[^\]]*\])", R"("villainStageStatuses":[])")},
        {SAVE_FILE, EveryCharacterIndexMovedBy(100)},
        {SAVE_CAMPAIGN, empty},
        {SAVE_CAMPAIGN, Replaced(R"("campaignType":0)", R"("campaignType":99)")},
        {SAVE_CAMPAIGN, Replaced(R"("campaignType":0)", R"("campaignType":-1)")},
        {SAVE_CAMPAIGN, Replaced(R"("campaignType":1)", R"("campaignType":0)")},
        {SAVE_CAMPAIGN, Replaced(R"("stageStatuses":\[[^\]]*\])", R"("stageStatuses":[null])")},
        {SAVE_CAMPAIGN, Replaced(R"("stageStatuses":\[[^\]]*\])", R"("stageStatuses":[])")},
        {SAVE_CAMPAIGN, Replaced(R"("gameMode":2)", R"("gameMode":null)")},
        {SAVE_CAMPAIGN, Replaced(R"("hasDone":true,)", "")},
        {SAVE_NEW_DAILY, empty},
        // The game sets the next midnight, never later: here it is 23:59 on 31 January.
        {SAVE_NEW_DAILY, Replaced(R"("year":2027)", R"("year":2099)")},
        {SAVE_NEW_DAILY, Replaced(R"("day":1,)", R"("day":3,)")},
        // Far more stages than any campaign has: such a file is refused unread.
        {SAVE_CAMPAIGN,
         [](std::string text) {
             // Every added entry ends in a comma and goes in right after the opening bracket,
             // before the existing entries, so the result is still valid JSON. At 37 characters
             // each, 40,000 entries add 1,480,000 characters.
             std::string stages;
             for (int stage = 0; stage < 40'000; ++stage) stages += R"({"hasDone":false,"isUnlocked":false},)";
             return Replaced(R"("stageStatuses":\[)", R"("stageStatuses":[)" + stages)(text);
         }},
    };
    for (const auto& [name, damage] : damages) {
        std::filesystem::remove_all(SaveSystem::SAVE_FOLDER());
        PlayAWhile();
        const std::string damaged = damage(*SaveSystem::RawLoad(name));
        // Decrypting has to succeed for this line, so a new case in the list above must return
        // encrypted text.
        SCOPED_TRACE(std::string(name) + ": " + SaveSystem::Decrypt(damaged, "").value().substr(0, 90));
        Put(name, damaged);
        Boot();
        Launch();
        Launch();
        EXPECT_EQ(Files::Read(PathOf(name) + ".damaged"), damaged);
        EXPECT_EQ(Progress(Rampage), "Do--");
        EXPECT_THAT(Costumes(0), ElementsAre(true, true, false));
        EXPECT_THAT(Costumes(4), ElementsAre(true, false, false));
        EXPECT_EQ(Daily(0).unlockedCostumeIndex, name == SAVE_NEW_DAILY ? 0 : 1);
        EXPECT_TRUE(runtime->IsModeUnlock(GameMode::Versus));
    }
}

// That is no damage: the file stays as it was and nothing is written over it, and once it may be opened again all
// that it held is back. Meanwhile the run keeps its progress in memory.
TEST_F(SavesTest, AFileThatMayNotBeOpenedIsLeftAsItIsAndReadOnceItMay) {
    for (const std::string_view name : {SAVE_FILE, SAVE_CAMPAIGN, SAVE_NEW_DAILY}) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(SaveSystem::SAVE_FOLDER());
        PlayAWhile();
        const std::optional<std::string> before = SaveSystem::RawLoad(name);
        journey::Forbid(PathOf(name), true);
        Launch();
        // The empty second part stands for a file that was not moved anywhere, unlike a damaged
        // one, which gets a new name.
        EXPECT_THAT(SetAside::Untold(), ElementsAre(SetAside::Kept{PathOf(name), ""}));
        // Wins a second stage while the file is locked, so there is progress that exists in memory
        // and would be written if the game tried.
        WinStage(Rampage, 1);
        EnterMenu();
        EXPECT_EQ(Progress(Rampage), "DDo-");
        EXPECT_FALSE(SaveSystem::HasUnwritten()) << "the disk is not to blame";
        // The lock is lifted before comparing, since the test reads the file through the same
        // system.
        journey::Forbid(PathOf(name), false);

        EXPECT_EQ(SaveSystem::RawLoad(name), before);
        EXPECT_FALSE(Files::Exists(PathOf(name) + ".damaged"));
        Launch();
        EXPECT_THAT(Costumes(0), ElementsAre(true, true, false));
        EXPECT_THAT(Costumes(4), ElementsAre(true, false, false));
        EXPECT_EQ(Daily(0).unlockedCostumeIndex, 1);
    }
}

TEST_F(SavesTest, AfterTheLossOfSaveJsonTheTutorialIsDoneIfWhatSurvivesSaysSo) {
    const std::string preferences = World::Settings().dataDir + "/preferences.json";
    // Of the four combinations only the one with neither preferences nor a win may ask for the
    // tutorial again; either witness is enough.
    for (const bool keepsPreferences : {true, false}) {
        for (const bool hasWon : {true, false}) {
            SCOPED_TRACE(fmt::format("preferences kept: {}, tutorial stage won: {}", keepsPreferences, hasWon));
            std::filesystem::remove_all(SaveSystem::SAVE_FOLDER());
            Launch();
            runtime->SetIsTutorialDone(true);
            if (hasWon) WinStage(Rampage, 0);
            saves->Save();
            Relaunch();
            // An empty object parses but has none of the expected keys, so it counts as a lost
            // record.
            Put(SAVE_FILE, "{}");
            if (!keepsPreferences) std::filesystem::remove(preferences);
            Launch();
            EXPECT_EQ(runtime->IsTutorialDone(), keepsPreferences || hasWon);
            // The second start must give the same answer, now from the record that the first one
            // rebuilt.
            Launch();
            EXPECT_EQ(runtime->IsTutorialDone(), keepsPreferences || hasWon);
        }
    }
}

TEST_F(SavesTest, FailingWritesLeaveTheOldFileAndKeepProgressInMemory) {
    for (const bool isFirstStart : {true, false}) {
        for (const std::string_view name : {SAVE_FILE, SAVE_CAMPAIGN, SAVE_NEW_DAILY}) {
            SCOPED_TRACE(name);
            std::filesystem::remove_all(SaveSystem::SAVE_FOLDER());
            if (!isFirstStart) Launch();
            // On a first start there is no file yet and this is empty, so the later comparison
            // demands that the refused write has created none.
            const std::optional<std::string> before = SaveSystem::RawLoad(name);
            // A record is first written to a draft beside it with the ending .tmp. A directory of
            // that name makes opening the draft fail, which works whatever rights the test runs
            // with.
            std::filesystem::create_directories(PathOf(name) + ".tmp");

            PlayAWhile();
            EnterMenu();
            EXPECT_EQ(Progress(Rampage), "Do--");
            EXPECT_THAT(Costumes(0), ElementsAre(true, true, false));
            EXPECT_EQ(Daily(0).unlockedCostumeIndex, 1);
            EXPECT_EQ(SaveSystem::RawLoad(name), before);
            // Each alone would accept an empty list, so the errors must also be shown to exist.
            EXPECT_THAT(TakeErrors(),
                        testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(HasSubstr("Cannot write"))));
            std::filesystem::remove_all(PathOf(name) + ".tmp");
            Relaunch();  // Quitting writes what was refused.
        }
    }
}

TEST_F(SavesTest, AWriteThatFailedIsTriedAgainNowAndThenAndOnQuitting) {
    for (const bool isQuitting : {false, true}) {
        SCOPED_TRACE(isQuitting ? "on quitting" : "now and then");
        std::filesystem::remove_all(SaveSystem::SAVE_FOLDER());
        Launch();
        std::filesystem::create_directories(PathOf(SAVE_CAMPAIGN) + ".tmp");
        // The win is what triggers a write of the campaign, and with the draft's place taken it
        // has to remain pending.
        WinStage(Rampage, 0);
        EXPECT_TRUE(SaveSystem::HasUnwritten());
        std::filesystem::remove_all(PathOf(SAVE_CAMPAIGN) + ".tmp");
        if (isQuitting) {
            Boot();
        } else {
            // Long enough for the game to try again by itself, without a new win or a call to
            // save.
            Run(11);
            EXPECT_FALSE(SaveSystem::HasUnwritten());
        }
        // Exactly one error: the failed write reports itself, and the later successful one adds
        // nothing.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot write")));
        Launch();
        EXPECT_EQ(Progress(Rampage), "Do--");
    }
}

TEST_F(SavesTest, BeingKilledWhileSavingLeavesTheOldRecordOrTheNew) {
    constexpr std::array kFiles{SAVE_FILE, SAVE_CAMPAIGN, SAVE_NEW_DAILY};
    // A file that is missing or can't be read has no value, and taking it throws, which fails the
    // test at once.
    const auto readAll = [&] {
        std::map<std::string_view, std::string> texts;
        for (const std::string_view name : kFiles) texts[name] = SaveSystem::LoadByPath(name).value();
        return texts;
    };
    Launch();
    // Two complete sets of records, before and after playing, are all that the child process ever
    // writes. Whatever is found after a kill must therefore equal one or the other.
    const auto early = readAll();
    PlayAWhile();
    const auto late = readAll();

    Rng dice;
    int draftsLeft = 0;
    for (int round = 0; round < 200; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // The child never leaves this block. It ends by a signal, so it doesn't run on into the
        // rest of the test as a second copy.
        if (saver == 0) {
            alarm(10);  // In case the test itself is killed.
            close(ready[1]);
            // Even rounds begin with the early records and odd ones with the late, and each pass
            // swaps them, so the files keep changing until the kill.
            for (bool isLate = round % 2;; isLate = !isLate) {
                for (const auto& [name, text] : isLate ? late : early) SaveSystem::SaveByPath(text, name);
            }
        }
        // The parent has to close its own writing end, or the read below would never see the end
        // of the pipe and would block. That read returns 0 once the child has closed its end too,
        // which means the child is running and about to save.
        close(ready[1]);
        char none;
        ASSERT_EQ(read(ready[0], &none, 1), 0);
        close(ready[0]);
        // A random wait of up to about 8 ms, given in microseconds, spreads the kills over
        // different moments of a write.
        usleep(dice.Range(0, 8000));
        kill(saver, SIGKILL);
        // Waits until the child is really gone, so nothing writes while the files are being read,
        // and no dead process is left over from each round.
        waitpid(saver, nullptr, 0);

        // Each file is judged by itself. The three are written one after another, so a kill may
        // well leave a late save beside an early campaign.
        for (const auto& [name, text] : readAll()) {
            ASSERT_THAT(text, testing::AnyOf(early.at(name), late.at(name))) << name;
            draftsLeft += Files::Exists(PathOf(name) + ".tmp");
        }
        // Stage progress must follow the campaign file, whichever version the other two have.
        const bool hasWon = SaveSystem::LoadCampaign() == late.at(SAVE_CAMPAIGN);
        Launch();
        ASSERT_EQ(Progress(Rampage), hasWon ? "Do--" : "o---");
        for (const auto& [name, text] : early) SaveSystem::SaveByPath(text, name);
    }
    // Drafts left behind prove that some kills came in the middle of a write. Without them the
    // rounds above could pass without having tested anything.
    EXPECT_GT(draftsLeft, 0) << "no kill fell into a write";
    RecordProperty("killedInMidWrite", draftsLeft);
}

TEST_F(SavesTest, MidnightBringsNewStagesAndKeepsProgressAndToken) {
    Launch();
    WinDaily(0);
    WinDaily(1);
    EXPECT_TRUE(runtime->IsTokenNotCollected());
    // The clock starts one minute before midnight: after 59 seconds nothing is due, and one more
    // second makes it so.
    now += 59s;
    EXPECT_FALSE(runtime->DailyMission().IsResetDue());
    now += 1s;
    ASSERT_TRUE(runtime->DailyMission().IsResetDue());

    saves->GenerateDailyMission(true, false, false, true, true);
    Launch();
    // The target moves on by one day, from 1 to 2 February. Bar progress and token carry over,
    // while the marks for what was collected today are cleared.
    EXPECT_EQ(runtime->DailyMission().resetTarget.day, 2);
    EXPECT_TRUE(runtime->DailyMission().playerHasToken);
    EXPECT_EQ(runtime->DailyMission().activedDailyMissions.size(), 2);
    EXPECT_EQ(Daily(0).currentCollectedProgress, 1);
    EXPECT_FALSE(Daily(0).isCollectedToday || Daily(1).isCollectedToday);
}

TEST_F(SavesTest, ADailyFileWithoutAResetTimeWaitsForTheNextMidnight) {
    Launch();
    // A date of zeros must count as not set rather than as long past, which would make a reset due
    // at once.
    const auto unset = Replaced(R"("resetTarget":\{[^}]*\})",
                                R"("resetTarget":{"year":0,"month":0,"day":0,"hour":0,"minute":0,"second":0})");
    Put(SAVE_NEW_DAILY, unset(*SaveSystem::RawLoad(SAVE_NEW_DAILY)));
    Launch();
    const DateSave& target = runtime->DailyMission().resetTarget;
    EXPECT_EQ((std::array{target.year, target.month, target.day, target.hour}), (std::array{2027, 2, 1, 0}));
    EXPECT_FALSE(runtime->DailyMission().IsResetDue());
}

TEST_F(SavesTest, EachCostumeTakesFiveWinsAndAnExhaustedMissionMakesWayForAToken) {
    Launch();
    // Win 5 fills the bar to 5 and gives the first costume, win 6 starts the next bar at 1, and
    // win 15 gives the third and last.
    for (int win = 1; win <= 15; ++win) {
        WinDaily(0);
        EXPECT_EQ(Daily(0).currentCollectedProgress, (win - 1) % 5 + 1);
        EXPECT_EQ(std::ranges::count(Costumes(4), true), win / 5);
        EXPECT_EQ(runtime->canGetDailyMissionReward, win % 5 == 0);
    }
    // With every costume won, the bar fills to one short of full and stays there.
    for (const int progress : {1, 2, 3, 4, 4}) {
        WinDaily(0);
        EXPECT_EQ(Daily(0).currentCollectedProgress, progress);
        EXPECT_FALSE(runtime->canGetDailyMissionReward);
    }
    EXPECT_EQ(Daily(0).unlockedCostumeIndex, 3);
    WinDaily(1);
    EXPECT_FALSE(runtime->canGetDailyMissionReward);

    // Two new days are generated after the last costume. The finished mission is then inactive,
    // and a third entry appears that can give a token.
    for (int day = 0; day < 2; ++day) saves->GenerateDailyMission(true, false, false, true, true);
    ASSERT_EQ(runtime->DailyMission().activedDailyMissions.size(), 3);
    EXPECT_FALSE(Daily(0).isActive);
    EXPECT_TRUE(Daily(2).isActive && Daily(2).canGetDominatorToken);
}

TEST_F(SavesTest, ACostumeOwnedBeforeItsBarFillsIsNotAnnouncedAgain) {
    Launch();
    // Gives away the second costume ahead of its bar. The tenth win would have earned it, so that
    // win must announce nothing, while wins 5 and 15 still bring the first and third.
    ASSERT_TRUE(roster->GetInfo(4)->UnlockCostume(1));
    EXPECT_FALSE(roster->GetInfo(4)->UnlockCostume(1)) << "a costume is owned once";
    for (int win = 1; win <= 15; ++win) {
        WinDaily(0);
        EXPECT_EQ(runtime->canGetDailyMissionReward, win == 5 || win == 15) << win;
    }
    EXPECT_THAT(Costumes(4), ElementsAre(true, true, true));
}

TEST_F(SavesTest, AnAdCanCompleteACostumeButNotTwoInARow) {
    Launch();
    // Four wins leave the bar one short. The first reward completes it and the second leaves the
    // next bar at 1, so there is one costume and not two.
    for (int win = 0; win < 4; ++win) WinDaily(0);
    runtime->SetAdsReward(ActiveMissionType::DeepFang, 1);
    runtime->SetAdsReward(ActiveMissionType::DeepFang, 1);
    Launch();
    EXPECT_THAT(Costumes(4), ElementsAre(true, false, false));
    EXPECT_EQ(Daily(0).currentCollectedProgress, 1);
}

TEST_F(SavesTest, BadDailyStagesAreGeneratedAgainWithTheirProgress) {
    // Mission 99 doesn't exist and is dropped, so missions 0 and 4 take the first two places.
    // Mission 0 has an unusable section, which is generated anew while its progress of 2 stays.
    // The impossible date makes a reset due, unlike a date of zeros.
    Put(SAVE_NEW_DAILY, R"({"resetTarget":{"year":2027,"month":13,"day":40},"activedDailyMissions":[{"missionIndex":99},
        {"missionIndex":0,"isActive":true,"currentCollectedProgress":2,"unlockedCostumeIndex":-3,"gameMode":2,"enemyTypes":[0],"sections":[{"chunk":{"a":7}}]},
        {"missionIndex":4,"isCollectedToday":true,"gameMode":2}]})");
    Launch();
    EXPECT_TRUE(runtime->DailyMission().IsResetDue());
    EXPECT_EQ(Daily(0).currentCollectedProgress, 2);
    EXPECT_EQ(Daily(0).unlockedCostumeIndex, 0) << "a count below nothing is nothing";
    EXPECT_TRUE(runtime->ConvertDailyData(Daily(0))->sections.at(0)->chunk.at(0));
    EXPECT_TRUE(Daily(1).isCollectedToday && Daily(1).canGetDominatorToken);

    // A record without any missions keeps its token and gets both missions generated.
    Put(SAVE_NEW_DAILY, R"({"playerHasToken":true})");
    Launch();
    EXPECT_TRUE(runtime->DailyMission().playerHasToken && Daily(0).isActive && Daily(1).isActive);

    // A goal of a kind that the game does not know is damage too, even under a name that it knows.
    Put(SAVE_NEW_DAILY, R"({"activedDailyMissions":[{"missionIndex":0,"isActive":true,"gameMode":2,"enemyTypes":[0],
        "sections":[{"winObjectives":[{"objectiveName":0,"condition":99}]}]}]})");
    Launch();
    // Stops the test here if no section was generated, because the next line indexes the first
    // one.
    ASSERT_FALSE(Daily(0).sections.empty());
    EXPECT_TRUE(EnumUtils::IsDeclared(Daily(0).sections[0].winObjectives.at(0).condition));
}

TEST_F(SavesTest, WithoutAGeneratorTheDailyFileIsLeftAlone) {
    PlayAWhile();
    const std::optional<std::string> before = SaveSystem::RawLoad(SAVE_NEW_DAILY);
    // Boot alone doesn't bring a mission generator. Saving the daily data must then warn and leave
    // the file, since writing would replace the played missions.
    Boot();
    runtime->SaveDailyData();
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("No mission generator")));
    EXPECT_EQ(SaveSystem::RawLoad(SAVE_NEW_DAILY), before);
}

}  // namespace
}  // namespace tt
