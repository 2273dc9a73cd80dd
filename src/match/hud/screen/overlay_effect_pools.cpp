/*
 * Hands out interface effects by template name, reusing a hidden instance where there is one and
 * creating another under its own object where there is none. Lists of instances run parallel to
 * objPool, index for index, and grow with demand.
 */
#include "match/hud/screen/overlay_effect_pools.h"

#include "engine/content/name_checks.h"

#include "engine/scene/missing_name.h"

#include <optional>

namespace tt {

TT_REGISTER(OverlayEffectPool)
TT_REGISTER(EffectPoolerCanvasUI)
TT_REGISTER(EffectPoolerUI)

namespace {

bool KnowsEffect(const EffectPoolerUI& pool, std::string_view name) { return pool.Has(name); }

}  // namespace

TT_NAME_CHECK(EffectPoolerUI, CallFXDirect, "effect", KnowsEffect)

bool OverlayEffectPool::Has(std::string_view name) const {
    return std::ranges::any_of(objPool,
                               [name](const Ref<Object>& original) { return original && original->Name() == name; });
}

Ref<Object> OverlayEffectPool::Generate(std::string_view name) {
    std::optional<std::size_t> kind;
    for (std::size_t index = 0; index < objPool.size(); ++index) {
        // The search runs on after a match, so of two templates with the same name the later one
        // is used.
        if (objPool[index]->Name() == name) kind = index;
    }
    // The first template stands in, but a name that none has is a mistake all the same.
    if (!kind) ReportMissingName(*this, "overlay effect", name, "Generate");
    fxPoolingList.resize(objPool.size());
    std::vector<Ref<Object>>& instances = fxPoolingList.at(kind.value_or(0));

    for (const Ref<Object>& effect : instances) {
        // An active instance is still playing, and an empty reference has nothing left to show.
        if (!effect || effect->IsActive()) continue;
        effect->SetActive(true);
        return effect;
    }
    return instances.emplace_back(Instantiate(objPool.at(kind.value_or(0)), Owner()));
}

void OverlayEffectPool::Check(Problems& problems) const {
    problems.Require(!objPool.empty(), "objPool needs a template");
}

}  // namespace tt
