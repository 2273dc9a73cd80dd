#include "core/effect_pooler.h"

namespace tt {

TT_REGISTER(EffectPooler)

Ref<Object> EffectPooler::Generate(int itemId, Vec3 pos) {
    const Ref<Object> original = objPool.at(itemId);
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

Ref<Object> EffectPooler::Generate(std::string_view name, Vec3 pos) {
    for (int id = 0; id < std::ssize(objPool); ++id) {
        if (objPool[id]->Name() == name) return Generate(id, pos);
    }
    return {};
}

void EffectPooler::Check(Problems& problems) const {
    for (const Ref<Object>& original : objPool) {
        problems.Require(original && original->IsActiveSelf(), "objPool takes only templates that start active");
    }
}

}  // namespace tt
