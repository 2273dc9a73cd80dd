/*
 * Reuses switched-off instances of templates before making new ones. A template's index in objPool
 * is also its index in fxPoolingList, so templates may be appended but not removed or reordered.
 * Requests by name, and GenerateFresh by way of Stock, end in the Generate that takes an id.
 * Templates from the folders are appended to objPool on creation, behind the listed ones, whose
 * ids therefore stay as they are.
 */
#include "core/effect_pooler.h"

#include "engine/scene/missing_name.h"

#include <algorithm>
#include <set>

namespace tt {

TT_REGISTER(EffectPooler)

void EffectPooler::OnSingletonCreate() { std::ranges::copy(TemplatesInFolders(), std::back_inserter(objPool)); }

std::vector<Ref<Object>> EffectPooler::TemplatesInFolders() const {
    std::vector<Ref<Object>> templates;
    for (const std::string& folder : folders) {
        for (const std::string& path : Content::List(folder)) {
            if (const Ref<Object> original = Content::Load<Object>(path)) templates.push_back(original);
        }
    }
    return templates;
}

Ref<Object> EffectPooler::Generate(int itemId, Vec3 pos) {
    const Ref<Object> original = objPool.at(itemId);
    // objPool is public and can grow at any time, so the instance lists are brought to its length
    // before they are indexed.
    fxPoolingList.resize(objPool.size());

    for (const Ref<Object>& pooled : fxPoolingList[itemId].effectPooled) {
        if (!pooled || pooled->IsActive()) continue;
        const Ref<Object> instance = pooled;  // Switching it on may ask the pool for more, and so move the list.
        instance->SetActive(true);
        instance->SetPosition(pos);
        return instance;
    }

    const Ref<Object> instance = Instantiate(original, pos, Owner());
    fxPoolingList[itemId].effectPooled.push_back(instance);
    return instance;
}

// No name asks for no effect, as a nest without an arrival effect does.
Ref<Object> EffectPooler::Generate(std::string_view name, Vec3 pos) {
    if (name.empty()) return {};
    for (int id = 0; id < std::ssize(objPool); ++id) {
        if (objPool[id]->Name() == name) return Generate(id, pos);
    }
    ReportMissingName(*this, "pooled template", name, "Generate");
    return {};
}

// Resets the first idle instance and leaves the rest to Generate, which uses the same test in the
// same order and so hands out that very instance. With none idle, Generate makes a new one, which
// needs no reset.
Ref<Object> EffectPooler::GenerateFresh(Ref<Object> original, Vec3 pos) {
    const int itemId = Stock(original);
    // Before it is switched on, so that an effect which draws a turn or a size for itself keeps that.
    const std::vector<Ref<Object>>& instances = fxPoolingList[itemId].effectPooled;
    const auto idle = std::ranges::find_if(instances, [](Ref<Object> each) { return each && !each->IsActive(); });
    if (idle != instances.end()) {
        const Ref<Object> instance = *idle;
        instance->SetActive(false);
        instance->SetParent(Owner());
        instance->SetLocalScale(original->LocalScale());
        instance->SetAngles({});
        instance->SetPosition(pos);
    }
    return Generate(itemId, pos);
}

int EffectPooler::Stock(Ref<Object> original) {
    // A template that is not found gives the old size, which is the id it takes once appended:
    // with four listed, a new one becomes 4.
    const int itemId = static_cast<int>(std::ranges::find(objPool, original) - objPool.begin());
    if (itemId == std::ssize(objPool)) objPool.push_back(original);
    fxPoolingList.resize(objPool.size());
    return itemId;
}

bool EffectPooler::SharedPoolHas(std::string_view name) {
    const Ref<EffectPooler> pool = Content::Load<EffectPooler>("effects/pool");
    if (!pool) return false;
    const auto named = [name](const Ref<Object>& original) { return original && original->Name() == name; };
    // OnSingletonCreate may not have run on the loaded pool, in which case objPool lacks the
    // folder templates, so the folders are searched as well.
    return std::ranges::any_of(pool->objPool, named) || std::ranges::any_of(pool->TemplatesInFolders(), named);
}

void EffectPooler::Check(Problems& problems) const {
    for (const Ref<Object>& original : objPool) {
        // Generate does not switch on a new instance, so a copy of an inactive template would come
        // out inactive and be taken for idle on the next request.
        problems.Require(original && original->IsActiveSelf(), "objPool takes only templates that start active");
    }
    std::set<std::string> names;
    for (const Ref<Object>& original : TemplatesInFolders()) {
        problems.Require(original->IsActiveSelf(), "the pooled template {} must start active", original->Name());
        // Generate by name stops at the first match, so a second template of that name could not
        // be reached that way.
        problems.Require(names.insert(original->Name()).second, "two pooled templates are named {}", original->Name());
    }
}

}  // namespace tt
