#include "match/hud/screen/overlay_effect_pools.h"

namespace tt {

TT_REGISTER(OverlayEffectPool)
TT_REGISTER(EffectPoolerCanvasUI)
TT_REGISTER(EffectPoolerUI)

Ref<Object> OverlayEffectPool::Generate(std::string_view name) {
    std::size_t kind = 0;
    for (std::size_t index = 0; index < objPool.size(); ++index) {
        if (objPool[index]->Name() == name) kind = index;
    }
    fxPoolingList.resize(objPool.size());
    std::vector<Ref<Object>>& instances = fxPoolingList.at(kind);

    for (const Ref<Object>& effect : instances) {
        if (!effect || effect->IsActive()) continue;
        effect->SetActive(true);
        return effect;
    }
    return instances.emplace_back(Instantiate(objPool[kind], Owner()));
}

void OverlayEffectPool::Check(Problems& problems) const {
    problems.Require(!objPool.empty(), "objPool needs a template");
}

}  // namespace tt
