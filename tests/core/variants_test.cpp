/*
 * Spawns small objects from inline YAML and checks that their components pick a child, character
 * data, tag or view point by the current stage's first enemy kind, by the player's kind or by the
 * campaign. The fixture puts a stage into the shared RuntimeData before a test spawns anything,
 * because the choice is read from there once the object exists. The last test leaves the run's
 * state alone and looks up faction data and divisions directly.
 */
#include "characters/units/unit_base.h"
#include "core/behaviours/variant_switches.h"
#include "core/targeting/division.h"
#include "core/targeting/faction_data.h"
#include "data/definitions/character_data.h"
#include "data/definitions/stage_data.h"
#include "data/state/runtime_data.h"
#include "support/world_test.h"

namespace tt {
namespace {

/// The run's state, with a current stage whose first kind of enemy is Human.
class VariantsTest : public WorldTest {
protected:
    VariantsTest() {
        // Human stands first and Carnivore second, so a component that read any entry but the
        // first would show the wrong look.
        AddContent("test/humans", "{type: StageData, enemyTypes: [Human, Carnivore]}");
        AddContent("test/no_enemies", "{type: StageData}");
        // The managers have to be up before the instance below is taken, since they bring the
        // runtime with them.
        Spawn("extends: app/managers");
        Run(0.1f);
        runtime = RuntimeData::Instance();
        runtime->SetCurrentStageData(Content::Load<StageData>("test/humans"));
    }

    // Flags come in child order, so a result lines up with the order in which the YAML lists the
    // children.
    static std::vector<bool> Shown(Ref<Object> parent) {
        std::vector<bool> shown;
        for (const Ref<Object>& child : parent->Children()) shown.push_back(child->IsActiveSelf());
        return shown;
    }

    Ref<RuntimeData> runtime;
};

// The start is the reverse of what a Human stage gives: an untouched template reads {true, true,
// false}, a chosen one {false, false, true}.
constexpr const char* kThreeLooks = "children: {Carnivore: {}, Herbivore: {}, Human: {active: false}}";

TEST_F(VariantsTest, ATemplateTakesTheLookDataAndTagOfTheStagesFirstEnemy) {
    const Ref<Object> looks = Spawn(fmt::format(
        "ObjectOnOfBasedOnEnemyType: {{enemyTypedObjectList: [./Carnivore, ./Herbivore, ./Human]}}\n{}", kThreeLooks));
    EXPECT_EQ(Shown(looks), (std::vector<bool>{false, false, true}));

    // Each list runs Carnivore, Herbivore, Human, so a Human stage must take the third entry of
    // all three: Bunker, the human tag and High.
    const Ref<UnitBase> unit = Spawn<UnitBase>(R"(
CharacterDataBasedOnEnemyType:
  characterDatasBasedOnEnemy: [{unitName: Den}, {unitName: Roost}, {unitName: Bunker}]
  unitBase: .
TagBasedOnEnemyType: {enemyTypedTagLists: [data/tags/carnivore, data/tags/herbivore, data/tags/human], objectWithTag: .}
ViewPointBasedOnEnemyType: {viewPointsBasedOntEnemy: [./Low, ./Middle, ./High], unitBase: .}
UnitBase: {}
children: {Low: {}, Middle: {}, High: {}}
)");
    Frame();
    EXPECT_EQ(unit->unitData->unitName, "Bunker");
    EXPECT_EQ(unit->MyTag(), Content::Load<Tag>("data/tags/human"));
    EXPECT_EQ(unit->viewPoint->Name(), "High");
}

TEST_F(VariantsTest, AStageThatNamesNoEnemyChangesNothingAndSaysSo) {
    runtime->SetCurrentStageData(Content::Load<StageData>("test/no_enemies"));
    const Ref<Object> looks = Spawn(fmt::format(
        "ObjectOnOfBasedOnEnemyType: {{enemyTypedObjectList: [./Carnivore, ./Herbivore, ./Human]}}\n{}", kThreeLooks));
    // These are the flags the template was spawned with.
    EXPECT_EQ(Shown(looks), (std::vector<bool>{true, true, false}));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("don't have enemy type in stage data")));

    runtime->SetCurrentStageData(nullptr);
    // Switching the object off and on makes it choose again, this time with no stage at all.
    looks->SetActive(false);
    looks->SetActive(true);
    EXPECT_EQ(Shown(looks), (std::vector<bool>{false, false, false})) << "with no stage, none is shown";
}

TEST_F(VariantsTest, ThePlayersKindAndCampaignPickWhatIsShown) {
    // The stage still says Human, so the Herbivore look in the middle can only come from the
    // player's character.
    AddContent("test/herbivore_hero", "CharacterEnemyType: {enemyType: Herbivore}");
    runtime->SetPlayerCharacter(LazyRef<Object>(Content::Load<Object>("test/herbivore_hero")));
    const Ref<Object> looks = Spawn(
        fmt::format("ObjectOnOffBasedOnPlayerType: {{enemyTypedObjectList: [./Carnivore, ./Herbivore, ./Human]}}\n{}",
                    kThreeLooks));
    EXPECT_EQ(Shown(looks), (std::vector<bool>{false, true, false}));

    // Rampage keeps side0 and Hunter side1. Gaia has neither, so both children stay as spawned and
    // an error is logged.
    const std::pair<CampaignType, std::vector<bool>> cases[] = {{CampaignType::Rampage, {true, false}},
                                                                {CampaignType::Hunter, {false, true}},
                                                                {CampaignType::Gaia, {true, true}}};
    for (const auto& [campaign, expected] : cases) {
        runtime->SetLastestCampaignType(campaign);
        const Ref<Object> sides = Spawn(
            "ObjectOnOffBasedOnSide: {side0: ./Rampage, side1: ./Hunter}\n"
            "children: {Rampage: {}, Hunter: {}}");
        Frame();
        EXPECT_EQ(Shown(sides), expected) << EnumName(campaign);
    }
    // Matching the whole list also shows that Rampage and Hunter logged nothing.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Err: Gaia not in this scope"));
}

TEST_F(VariantsTest, FactionDataKeepsTheFirstEntryOfAFactionAndDivisionsTheirLists) {
    // The second Enemy entry carries the layer Player, so a lookup that let the later entry win
    // would return the wrong name.
    const auto factions = Spawn<FactionManager>(R"(
FactionManager:
  factionDataWraps:
    - {unitFaction: Enemy, factionData: {factionLayerName: Enemy, friendlyLayer: [Enemy]}}
    - {unitFaction: Enemy, factionData: {factionLayerName: Player}}
    - {unitFaction: Player, factionData: {factionLayerName: Player}}
)");
    EXPECT_EQ(factions->GetFactionData(Faction::Enemy).FactionLayerName(), "Enemy");
    EXPECT_EQ(factions->GetFactionData(Faction::Player).FactionLayerName(), "Player");
    AddContent("test/side", "{type: FactionSide, factionLayerName: Enemy}");
    EXPECT_EQ(Content::Load<FactionSide>("test/side")->FactionLayer(), Layer::Named("Enemy"));

    AddContent("test/wolves", "{type: Division}");
    AddContent("test/sheep", "{type: Division}");
    AddContent("test/dogs", "{type: Division, friendlyDivision: test/sheep, hostileDivision: test/wolves}");
    // IsDivisionTargeted needs no more than an IDivisionComponent, so a plain struct will do and
    // no object has to be spawned.
    struct Member : IDivisionComponent {
        Ref<Division> division;
        Ref<Division> MyDivision() const override { return division; }
        void SetMyDivision(Ref<Division> other) override { division = other; }
    };
    const Division& dogs = *Content::Load<Division>("test/dogs");
    Member sheep, wolf;
    sheep.SetMyDivision(Content::Load<Division>("test/sheep"));
    wolf.SetMyDivision(Content::Load<Division>("test/wolves"));
    EXPECT_TRUE(dogs.IsDivisionTargeted(sheep, TargetDivision::Friendly));
    EXPECT_FALSE(dogs.IsDivisionTargeted(sheep, TargetDivision::Hostile));
    EXPECT_TRUE(dogs.IsDivisionTargeted(wolf, TargetDivision::All));
    // None wins over the relation: the wolf is hostile to the dogs and still no target.
    EXPECT_FALSE(dogs.IsDivisionTargeted(wolf, TargetDivision::None));
}

}  // namespace
}  // namespace tt
