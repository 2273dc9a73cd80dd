/*
 * Picks content by the first enemy type of the current stage, by the player's type or by the
 * campaign. The enemy type serves as an index into lists set up in the content, so their order
 * must follow the enum. Where no variant is found, the data, view point and tags keep what they
 * had.
 */
#include "core/behaviours/variant_switches.h"

#include "characters/units/unit_base.h"
#include "core/targeting/wiring.h"
#include "core/utils/list_utils.h"
#include "data/state/runtime_data.h"

namespace tt {
namespace {

constexpr int kNoVariant = -1;

Ref<StageData> CurrentStage() {
    const Ref<RuntimeData> runtime = RuntimeData::Instance();
    return runtime ? runtime->CurrentStageData() : nullptr;
}

int VariantOf(Ref<StageData> stage) {
    if (!stage) return kNoVariant;
    if (stage->enemyTypes.empty()) {
        Log::Error("Err::Dino HQ used but don't have enemy type in stage data");
        return kNoVariant;
    }
    return static_cast<int>(stage->enemyTypes.front());
}

/// Empty when the list has nothing for the current stage.
template <class T>
Ref<T> ForCurrentStage(const std::vector<Ref<T>>& variants) {
    // An empty list skips VariantOf, and with it the error logged for a stage without enemy types.
    const int index = variants.empty() ? kNoVariant : VariantOf(CurrentStage());
    return ListUtils::HasIndex(variants, index) ? variants[index] : nullptr;
}

void ShowOnly(const std::vector<Ref<Object>>& objects, int shown) {
    // No index equals kNoVariant, so passing it hides them all.
    for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == shown);
}

}  // namespace

TT_REGISTER(CharacterDataBasedOnEnemyType)
TT_REGISTER(ViewPointBasedOnEnemyType)
TT_REGISTER(TagBasedOnEnemyType)
TT_REGISTER(ObjectOnOfBasedOnEnemyType)
TT_REGISTER(ObjectOnOffBasedOnPlayerType)
TT_REGISTER(ObjectOnOffBasedOnSide)

void CharacterDataBasedOnEnemyType::OnCreate() {
    if (const Ref<CharacterData> data = ForCurrentStage(_characterDatasBasedOnEnemy)) _unitBase->unitData = data;
}

void ViewPointBasedOnEnemyType::OnCreate() {
    if (const Ref<Object> point = ForCurrentStage(_viewPointsBasedOntEnemy)) _unitBase->viewPoint = point;
}

void TagBasedOnEnemyType::OnStart() {
    const Ref<Tag> tag = ForCurrentStage(_enemyTypedTagLists);
    if (!tag) return;
    for (const Ref<IHaveTag>& tagged : _objectWithTag->GetAll<IHaveTag>()) tagged->SetMyTag(tag);
}

void ObjectOnOfBasedOnEnemyType::OnEnable() {
    const Ref<StageData> stage = CurrentStage();
    const int variant = VariantOf(stage);
    // Without a stage everything is hidden; a stage that lists no enemy types leaves the objects
    // as they are.
    if (!stage || variant != kNoVariant) ShowOnly(_enemyTypedObjectList, variant);
}

void ObjectOnOffBasedOnPlayerType::OnEnable() {
    const Ref<RuntimeData> runtime = RuntimeData::Instance();
    // Indexed by the player's own type here, despite the name of the list.
    ShowOnly(_enemyTypedObjectList, runtime ? static_cast<int>(runtime->PlayerEnemyType()) : kNoVariant);
}

void ObjectOnOffBasedOnSide::OnStart() {
    const CampaignType campaign = RuntimeData::Instance()->LastestCampaignType();
    // Any other campaign returns before either list is touched.
    if (campaign != CampaignType::Rampage && campaign != CampaignType::Hunter) {
        Log::Error("Err: {} not in this scope", EnumName(campaign));
        return;
    }
    // side1 shows for Hunter and side0 for Rampage, so one list is on while the other is off.
    for (const Ref<Object>& object : side1) object->SetActive(campaign == CampaignType::Hunter);
    for (const Ref<Object>& object : side0) object->SetActive(campaign == CampaignType::Rampage);
}

}  // namespace tt
