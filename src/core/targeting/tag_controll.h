#pragma once

#include "core/singleton.h"
#include "core/targeting/tag.h"

namespace tt {

struct TagContainer {
    EnemyType enemyType{};
    Ref<Tag> enemyTag;

    TT_RECORD(TagContainer, enemyType, enemyTag)
};

/// Translates between the kinds of enemy that stages name and the tags that units carry.
class TagControll : public DataAssetSingleton<TagControll> {
public:
    const std::vector<TagContainer>& EnemyTypes() const { return enemyTypes; }

    Ref<Tag> GetEnemyType(EnemyType type) const;
    /// Carnivore for a tag that is not listed.
    EnemyType GetEnemyType(Ref<Tag> tag) const;

    void Check(Problems& problems) const override;

private:
    std::vector<TagContainer> enemyTypes;

    TT_DESCRIBE(TagControll, Asset, enemyTypes)
};

}  // namespace tt
