/*
 * Tests how YAML content becomes objects and assets: extending and overriding templates, resolving
 * references, wiring events, and reporting mistakes by file, line and reason. Most tests put text
 * under a path with AddContent, spawn or load it, and then inspect the result or take the logged
 * errors. Where a test in the fixture calls AuditContent, it relaunches the world after adding its
 * text. Two tests outside the fixture use the shipped content and real files in a temporary
 * folder. ElementsAre also fixes number and order, so an extra message fails a test just as a
 * missing one does.
 */
#include "engine/content/audit.h"
#include "engine/content/lazy_ref.h"
#include "engine/scene/probe.h"
#include "engine/storage/files.h"
#include "support/world_test.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace tt {

BOOST_DEFINE_ENUM_CLASS(Flavour, Sweet, Sour)

struct Portion {
    // A portion may be written as a bare number, which lands here: the 5 in a list of portions
    // below is read as 5 grams.
    int grams = 0;
    Ref<Object> plate;

    TT_RECORD(Portion, grams, plate)
};

class Recipe : public Asset {
public:
    Flavour flavour = Flavour::Sweet;
    Ref<Recipe> side;

    // Catches only a recipe that is its own direct side. A circle through a second recipe, as in
    // test/soup below, is allowed.
    void Check(Problems& problems) const override { problems.Require(side != this, "is its own side dish"); }

    TT_DESCRIBE(Recipe, Asset, flavour, side)
};

// Holds references in the forms that loading and copying have to handle: direct, in a list of
// records, in a shared record and lazy.
class Kitchen : public Component {
public:
    Ref<Recipe> recipe;
    std::vector<Portion> portions;
    Shared<Portion> leftovers;
    LazyRef<Recipe> special;

    TT_DESCRIBE(Kitchen, Component, recipe, portions, leftovers, special)
};

TT_REGISTER(Recipe)
TT_REGISTER(Kitchen)

namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using ContentTest = WorldTest;

TEST_F(ContentTest, TemplatesExtendNestAndOverrideSingleFields) {
    AddContent("test/leaf", "{Probe: {number: 1, color: FF0000}, children: {Vein: {Probe: {}}, Stalk: {}}}");
    AddContent("test/plant", "{abstract: true, tag: Building, Kitchen: {}, children: {Leaf: {extends: test/leaf}}}");
    // Removal works on what the template brought in, here the Kitchen and, one level deeper, the
    // Stalk. Keys in a map must differ, so the second leaf is Leaf#2, and the suffix does not
    // become part of its name.
    const Ref<Object> plant = Spawn(R"(
        extends: test/plant
        Kitchen: remove
        $Vein: {Probe: {number: 3}}
        children:
          Leaf: {Probe: {number: 2}, children: {Stalk: remove}}
          Leaf#2: {extends: test/leaf, position: [1, 2]})");

    EXPECT_TRUE(plant->HasTag("Building"));
    EXPECT_FALSE(plant->Get<Kitchen>());
    std::vector<int> numbers;
    for (const Ref<Probe>& probe : plant->GetAllInChildren<Probe>()) numbers.push_back(probe->number);
    // In order: the first leaf overridden to 2, its Vein to 3, the second leaf with 1 from
    // test/leaf, and its Vein with 7, the number of a Probe that sets none. So $Vein changed just
    // the first match.
    EXPECT_THAT(numbers, ElementsAre(2, 3, 1, 7));
    // Overriding the number leaves the colour of test/leaf in place.
    EXPECT_EQ(plant->Child(0)->Get<Probe>()->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(plant->Child(0)->ChildCount(), 1);
    EXPECT_EQ(plant->Child(1)->Name(), "Leaf");
}

TEST_F(ContentTest, AChangeToABoneSurvivesASwapOfTheRig) {
    AddContent("test/thin", "children: {jaw: {position: [1, 0]}}");
    AddContent("test/fat", "children: {jaw: {position: [2, 0]}}");
    AddContent("test/animal", "{children: {Rig: {rig: test/thin}}, $jaw: {children: {Tooth: {}}}}");
    // The Tooth was hung on the jaw of the thin rig and has to move to that of the fat one: 2 + 1
    // and 0 + 1 give (3, 1).
    const Ref<Object> animal = Spawn("{extends: test/animal, $Rig: {rig: test/fat}, $Tooth: {position: [1, 1]}}");
    EXPECT_EQ(animal->FindDescendant("Tooth")->Position(), Vec3(3, 1, 0));
}

TEST_F(ContentTest, CopiesPointIntoThemselvesAndShareAssetsAndOtherTemplates) {
    // The soup refers back to itself through its side dish, so loading has to close the circle
    // instead of following it without end.
    AddContent("test/soup", "{type: Recipe, side: {flavour: Sour, side: test/soup}}");
    AddContent("test/other", "{}");
    const Ref<Object> first = Spawn(R"(
        Kitchen: {recipe: test/soup, portions: [5, {plate: $Plate}], leftovers: {plate: ./Plate}}
        Probe: {target: test/other, peers: ["$Plate:Probe#b"], OnPing: {to: $Plate, call: Hear}}
        children: {Plate: {Probe#a: {}, Probe#b: {number: 2}}})");
    const Ref<Object> copy = Instantiate(first);
    // With the original gone, the checks below can only hold if the copy refers to its own Plate.
    DestroyNow(first);

    const Ref<Kitchen> kitchen = copy->Get<Kitchen>();
    EXPECT_EQ(kitchen->portions.at(0).grams, 5);
    EXPECT_EQ(kitchen->portions.at(1).plate, copy->Child(0));
    EXPECT_EQ(kitchen->leftovers->plate, copy->Child(0));
    EXPECT_EQ(kitchen->recipe->side->side, Content::Load<Recipe>("test/soup"));
    // Probe#b is the second Probe on the Plate, hence index 1.
    EXPECT_EQ(copy->Get<Probe>()->peers.at(0), copy->Child(0)->GetAll<Probe>().at(1));
    EXPECT_TRUE(copy->Get<Probe>()->target->IsTemplate());
    Journal::Take();
    copy->Get<Probe>()->OnPing.Raise(4);
    EXPECT_THAT(Journal::Take(), ElementsAre("Plate.hear4"));
}

TEST_F(ContentTest, ALazyReferenceLoadsItsFileOnlyWhenFirstAskedForIt) {
    AddContent("test/feast", "{type: Recipe, flavour: Sour}");
    AddContent("test/plain", "{}");
    const Ref<Kitchen> kitchen = Spawn<Kitchen>("Kitchen: {special: test/feast}");
    // The copy is made while the file is still unloaded, so the path has to be copied along.
    // Loading through the copy then shows in the first kitchen too, as both name the same asset.
    const Ref<Kitchen> copy = Instantiate(kitchen->Owner())->Get<Kitchen>();
    EXPECT_FALSE(Content::IsLoaded("test/feast"));
    EXPECT_FALSE(kitchen->special.IfLoaded());

    EXPECT_EQ(copy->special.Get()->flavour, Flavour::Sour);
    EXPECT_EQ(kitchen->special.IfLoaded(), Content::Load<Recipe>("test/feast"));
    EXPECT_EQ(kitchen->special.Path(), "test/feast");

    // What the file holds is seen only then, and blamed on the place that names it.
    const Ref<Kitchen> wrong = Spawn<Kitchen>("\nKitchen: {special: test/plain}");
    EXPECT_FALSE(wrong->special.Get());
    EXPECT_THAT(TakeErrors(), ElementsAre(ContainsRegex("^test/spawned_2.yaml:2: 'test/plain' gives no")));
}

TEST_F(ContentTest, WiredListenersTakeAConstantAndSurviveClear) {
    const Ref<Probe> probe =
        Spawn<Probe>("{name: A, Probe: {OnPing: [{call: Probe.Note, with: wired}, {call: SetActive, with: false}]}}");
    // Added by code, so Clear drops it, while the two wired calls stay. Those run in the order
    // written and get their own constants, not the 1 that is raised.
    probe->OnPing.Add(&*probe, &Probe::Hear);
    probe->OnPing.Clear();
    Journal::Take();
    probe->OnPing.Raise(1);
    EXPECT_THAT(Journal::Take(), ElementsAre("A.wired", "A.disable"));
}

TEST_F(ContentTest, EveryMistakeGivesFileLineAndReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"Probe: {}\nchildren: [a, {b", ":2: bad YAML"},
        {"Probe:\n  numbre: 1", ":2: unknown key 'numbre'; the nearest is 'number'"},
        {"\nProbee: {}", ":2: unknown Component type 'Probee'; the nearest is 'Probe'"},
        {"\nposiiton: [1, 2]", ":2: unknown key 'posiiton'; the nearest is 'position'"},
        {"Probe:\n  number: [1]", ":2: expected a whole number for 'number', found a list"},
        {"Probe:\n  color: red", ":2: expected a colour"},
        {"\nlayer: Grund", ":2: unknown layer 'Grund'; the nearest is 'Ground'"},
        {"type: Recipe\nflavour: Sore", ":2: unknown value 'Sore'; the nearest is 'Sour'"},
        {"children: {Arm: {}}\nProbe: {target: $Army}", ":2: unknown object 'Army'; the nearest is 'Arm'"},
        {"children: {Arm: {}}\nProbe: {peers: [./Arm]}", ":2: './Arm' gives no Probe"},
        {"children: {Arm: {}}\n$Army: {}", ":2: unknown descendant 'Army'; the nearest is 'Arm'"},
        {"Probe:\n  target: no/such/file", ":2: unknown content file 'no/such/file'"},
        {"Kitchen:\n  special: no/such/file", ":2: unknown content file 'no/such/file'"},
        {"Kitchen:\n  special: ../Arm", ":2: '../Arm' is loaded when first used, so it must name a content file"},
        {"Probe:\n  OnPing: {call: Nope}", ":2: unknown method 'Nope'"},
        {"Probe:\n  OnPing: {call: Note}", ":2: Note needs an argument"},
        {"tag: a\ntag: b", ":2: the key 'tag' is given twice"},
        {"\nextends: SELF", ":2: 'SELF' extends itself"},
        {"children:\n  Again: {extends: SELF}", ":2: 'SELF' extends itself"},
        {"type: Recipe\nside: {extends: SELF}", ":2: an asset written in place extends one that holds it"},
        {"type: Recipe\nside: SELF", ":1: Recipe of 'file': is its own side dish"},
        {"[1, 2]", ":1: expected a map"},
        {"", ":1: the file is empty"},
        {"# All is said in comments.\n", ":1: the file is empty"},
        {"\ntag: Plaer", ":2: unknown tag 'Plaer'; the nearest is 'Player'"},
        {"\nAction_Raycast_MoveToGround: {movedObject: ., ignoredTags: [Buildng]}",
         ":2: Action_Raycast_MoveToGround of 'file': settings/tags.yaml has no tag 'Buildng'"},
        {"\nposition: [1, -inf]", ":2: expected a finite number"},
        {"\nscale: inf", ":2: expected a finite number"},
        {"\nextends: ../../../../etc/hosts", ":2: '../../../../etc/hosts' is not a file inside the content"},
        {"\nextends: /etc/hosts", ":2: '/etc/hosts' is not a file inside the content"},
        {"\nextends: fighters/./rex", ":2: 'fighters/./rex' is not a file inside the content"},
        {"\nSpriteRenderer: {sprite: ../../art/ui/kit#bar-frame}",
         ":2: '../../art/ui/kit' is not a drawing inside the content: name it as in art/effects/effects"},
        {"\nSpriteRenderer: {sprite: /tmp/kit#bar-frame}", ":2: '/tmp/kit' is not a drawing inside"},
        {"\nAtlasPreloader: {atlases: [../baked/art/ui/kit]}", ":2: '../baked/art/ui/kit' is not a drawing inside"},
    };
    // Taken by value, since SELF is replaced in place. Only its first occurrence in a text is
    // replaced.
    for (auto [yaml, reason] : cases) {
        SCOPED_TRACE(yaml);
        for (std::string* text : {&yaml, &reason}) {
            if (const std::size_t at = text->find("SELF"); at != std::string::npos) text->replace(at, 4, "broken/file");
        }
        AddContent("broken/file", yaml);
        Relaunch();
        // One fault has to give exactly one message, without others that follow from it.
        EXPECT_THAT(AuditContent("broken").mistakes, ElementsAre(HasSubstr("broken/file.yaml" + reason)));
    }
}

TEST_F(ContentTest, EveryUnusedTypeNeedsAReasonAndEveryReasonAnUnusedType) {
    // Lines count from the heading as 1, so the first Kitchen row is on 6 and its repeat on 11.
    // Backticks may be left out, and a third column is ignored.
    constexpr std::string_view kList = R"(# Unused
Kitchen is left aside, as the table says.

| type | why |
|---|---|
| `Kitchen` | nothing cooks | spare cell |
|Probe|  a probe of tests  |
| `Recipe` | an asset |
| Nowhere | gone |
| `Stove` |  |
| Kitchen | again |
)";
    std::vector<std::string> mistakes;
    const UnusedReasons reasons = ReadUnusedReasons(kList, "list.md", mistakes);
    EXPECT_THAT(mistakes,
                ElementsAre("list.md:10: Stove has no reason", "list.md:11: Kitchen is listed already, on line 6"));
    // Stove and the repeated Kitchen are turned away, which leaves Kitchen, Probe, Recipe and
    // Nowhere. For Kitchen the first row holds.
    ASSERT_EQ(reasons.size(), 4);
    EXPECT_EQ(reasons.at("Kitchen").reason, "nothing cooks");
    EXPECT_EQ(reasons.at("Kitchen").line, 6);
    EXPECT_EQ(reasons.at("Probe").reason, "a probe of tests");

    Audit audit;
    // Oven is unused but not listed, while Probe is listed but no longer unused. Recipe is an
    // asset, so it counts as no component type. The unlisted type is reported first, then the
    // listed ones by name and not by line.
    audit.unusedComponents = {"Kitchen", "Oven"};
    EXPECT_THAT(CheckUnusedReasons(audit, reasons, "list.md"),
                ElementsAre("list.md: Oven is used by no content, and the list does not say why",
                            "list.md:9: Nowhere is no component type",
                            "list.md:7: Probe is used by content now, so it leaves the list",
                            "list.md:8: Recipe is no component type"));
    audit.unusedComponents = {"Kitchen", "Probe"};
    EXPECT_THAT(CheckUnusedReasons(audit, {{"Kitchen", {"a", 1}}, {"Probe", {"b", 2}}}, "list.md"), testing::IsEmpty());
}

TEST_F(ContentTest, AFileThatTheGameAsksForAndLacksIsNamed) {
    // The request comes from code, so there is no content line to blame, and the message names the
    // missing file itself.
    EXPECT_FALSE(Content::Load<Object>("app/rooster"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("app/rooster.yaml: the game needs this file, and it is "
                                                              "missing (unknown content file 'app/rooster'; the "
                                                              "nearest is 'app/roster')")));
}

TEST_F(ContentTest, ATagThatTheSettingsDoNotListIsLoggedOnceWhenAskedFor) {
    const Ref<Object> object = Spawn("{tag: Building}");
    EXPECT_TRUE(object->HasTag("Building"));
    // Player is a listed tag that this object lacks, so the answer is a plain false with nothing
    // logged. The unlisted Buildin is asked for twice and logged once.
    EXPECT_FALSE(object->HasTag("Player"));
    EXPECT_FALSE(object->HasTag("Buildin"));
    EXPECT_FALSE(object->HasTag("Buildin"));
    object->SetTag("Plaer");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("no tag 'Buildin' (HasTag)"), HasSubstr("no tag 'Plaer' (SetTag)")));
}

TEST_F(ContentTest, ABrokenLayerListIsReportedOnceWithItsLine) {
    std::string layers = Files::Read(World::Settings().contentDir + "/settings/layers.yaml").value();
    // YAML allows no tab as indentation, so this breaks the list at Solid. If the shipped file
    // lost that entry, find would return npos and replace would throw, so the test could not pass
    // by accident.
    layers.replace(layers.find("  - Solid"), 2, "\t");
    AddContent("settings/layers", layers);
    Relaunch();
    EXPECT_THAT(AuditContent("stage").mistakes, ElementsAre(ContainsRegex("^settings/layers.yaml:[0-9]+: ")));
}

TEST(StartCheck, ContentThatTheCheckRefusesStopsTheGameWithTheCheckMessages) {
    const std::string data = std::filesystem::temp_directory_path() / "tooth-and-tremor-start-check";
    const WorldSettings shipped{.contentDir = TT_CONTENT_DIR, .bakedDir = TT_BAKED_DIR, .dataDir = data};
    // This holds the shipped content to the check as well: a mistake in it fails the test here.
    EXPECT_NO_THROW(RefuseFaultyContent(shipped));

    WorldSettings broken = shipped;
    std::string bar = Files::Read(broken.contentDir + "/match/hud/health/bar.yaml").value();
    const std::string segments = "prefabBars: match/hud/health/segment";
    // An empty list is valid YAML but leaves the bar without a segment, whereas the empty scene
    // file below fails as a file. Both faults have to appear in the one exception.
    bar.replace(bar.find(segments), segments.size(), "prefabBars: []");
    broken.contentOverrides["match/hud/health/bar"] = bar;
    broken.contentOverrides["scenes/loading"] = "";
    try {
        RefuseFaultyContent(broken);
        ADD_FAILURE() << "the game would start";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("the content has"));
        EXPECT_THAT(error.what(), ContainsRegex("match/hud/health/bar.yaml:[0-9]+: .*needs itemFilled and a segment"));
        EXPECT_THAT(error.what(), HasSubstr("scenes/loading.yaml:1: the file is empty"));
    }
}

// What is wrong with a file that is there is told as that, with the file named: one far too large is not read at
// all. A folder that the content reaches by a link is checked like any other.
TEST(ContentFiles, AFileThatIsThereButCannotBeContentSaysWhy) {
    namespace fs = std::filesystem;
    // The process id keeps runs at the same time apart, and remove_all clears what an earlier run
    // with the same id may have left.
    const fs::path folder = fs::temp_directory_path() / fmt::format("tooth-and-tremor-content-files-{}", getpid());
    fs::remove_all(folder);
    fs::create_directories(folder / "content/zz");
    fs::create_directories(folder / "elsewhere");
    // Opening a pipe for reading normally blocks until someone writes to it, so the kind of file
    // has to be known before it is opened.
    ASSERT_EQ(mkfifo((folder / "content/zz/pipe.yaml").c_str(), 0600), 0);
    Files::Write((folder / "content/zz/huge.yaml").string(), "");
    // 64 << 20 is 67108864 bytes, sixteen times the limit in the expected message.
    fs::resize_file(folder / "content/zz/huge.yaml", 64 << 20);
    Files::Write((folder / "elsewhere/broken.yaml").string(), "position: [1, x]\n");
    fs::create_symlink(folder / "elsewhere", folder / "content/linked");
    // The target is never created, so this link leads nowhere.
    fs::create_symlink(folder / "nothing", folder / "content/zz/nowhere.yaml");

    Audit audit;
    {
        // The world has its data in the same folder, so it has to end before remove_all. The audit
        // is declared outside the block to outlive it.
        const World world({.contentDir = (folder / "content").string(), .dataDir = (folder / "data").string()});
        audit = AuditContent("");
    }
    fs::remove_all(folder);
    // The mistakes come in order of path, and the file in elsewhere is named by the link through
    // which it was reached.
    EXPECT_THAT(audit.mistakes,
                ElementsAre(HasSubstr("linked/broken.yaml:1: expected a number"),
                            "zz/huge.yaml: the file holds 67108864 bytes, and no content file may hold more than "
                            "4194304",
                            "zz/nowhere.yaml: this is a link that leads to no file",
                            "zz/pipe.yaml: this is no plain file, so it is not read"));
}

TEST_F(ContentTest, ASceneThatCannotBeFoundOrShowsNothingEndsTheGame) {
    EXPECT_EQ(Scenes::Failure(), "");
    AddContent("scenes/loading", "");
    Scenes::Load("Loading");
    Frame();
    EXPECT_EQ(Scenes::Failure(), "there is no scene 'Loading' to show");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("scenes/loading.yaml:1: the file is empty")));
    Relaunch();
    // Unlike the empty file above, an empty map loads without an error. The scene then exists but
    // has nothing in it, which gives a different message.
    AddContent("scenes/loading", "{}");
    Scenes::Load("Loading");
    Frame();
    EXPECT_EQ(Scenes::Failure(), "the scene 'Loading' holds nothing to show");
}

TEST_F(ContentTest, MangledFilesNeverCrashTheLoader) {
    // One text holds many of the things the loader resolves, such as an anchor with its alias,
    // relative paths, wired calls and a removal, so that random edits can hit them.
    const std::string sound = R"(extends: [test/base]
Kitchen: {recipe: {flavour: Sour}, portions: &p [5, {plate: $Plate}], leftovers: {plate: ./Plate}}
Probe#x: {peers: ["$Plate:Probe#b"], OnPing: [{to: .., call: Probe.Hear, with: 1}], color: [1, 0, 0]}
$Plate: {rig: test/base, Kitchen: {portions: *p}}
children:
  Plate: {Probe#b: remove, position: [1, 2], children: {Deep: {extends: test/base}}})";
    // Signs that mean something in YAML or in references, and the byte 0xff, which never occurs in
    // valid UTF-8.
    constexpr std::string_view kSigns = "{}[]:,#$./&*-\"' \n\t\xff";
    AddContent("test/base", "{Probe: {}, children: {Bone: {}}}");
    Rng rng;
    for (int round = 0; round < 1000; ++round) {
        std::string yaml = sound;
        for (int edits = rng.Range(1, 4); edits > 0; --edits) {
            // Cuts a few characters and puts in at most one sign. Range has to leave out its upper
            // bound, since kSigns.size() is no valid index.
            yaml.replace(rng.Range(0, static_cast<int>(yaml.size())), rng.Range(0, 9), rng.Range(0, 2),
                         kSigns[rng.Range(0, static_cast<int>(kSigns.size()))]);
        }
        const std::string path = "test/mangled_" + std::to_string(round);
        AddContent(path, yaml);
        // A mangled file may still load. Copying and destroying the result then tests more than
        // the parser.
        if (const Ref<Object> loaded = Content::Load<Object>(path)) DestroyNow(Instantiate(loaded));
        World::Settings().contentOverrides.erase(path);
    }
    // A round may fail to load or not, but an error has to open with the path and line it comes
    // from.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::ContainsRegex("^test/[a-z_0-9]+(\\.yaml)?:[0-9]+: ")));
}

}  // namespace
}  // namespace tt
