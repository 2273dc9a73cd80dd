#pragma once

#include "core/singleton.h"

namespace tt {

/// The instances made so far of one template, oldest first.
struct FxPoolingList {
    std::vector<Ref<Object>> effectPooled;
};

/// Hands out effects and projectiles. An instance returns to the pool by deactivating itself.
class EffectPooler : public SceneSingleton<EffectPooler> {
public:
    /// A template's position here is its item id.
    std::vector<Ref<Object>> objPool;

    /// An active instance at that place. A reused one is switched on before it is moved, and keeps the rotation, scale
    /// and parent that its last user left.
    Ref<Object> Generate(int itemId, Vec3 pos);
    /// Empty for an empty name, which asks for none, and when no template has that name, which is logged as an error
    /// the first time.
    Ref<Object> Generate(std::string_view name, Vec3 pos);
    /// An instance of that template, listed or not, without the turn, size or mirroring that its last user left.
    Ref<Object> GenerateFresh(Ref<Object> original, Vec3 pos);
    /// Lists the template if it is new, and gives its item id.
    int Stock(Ref<Object> original);
    /// Whether the pool that every scene with fighters nests (effects/pool) has a template of that name, for the Check
    /// of content that asks for one by name.
    static bool SharedPoolHas(std::string_view name);

    void Check(Problems& problems) const override;

protected:
    void OnSingletonCreate() override;

private:
    std::vector<Ref<Object>> TemplatesInFolders() const;

    std::vector<std::string> folders;          ///< Every template below these joins `objPool`.
    std::vector<FxPoolingList> fxPoolingList;  ///< By item id.

    TT_DESCRIBE(EffectPooler, Component, objPool, folders)
};

}  // namespace tt
