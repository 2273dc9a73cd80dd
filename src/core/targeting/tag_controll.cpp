/*
 * Looks up the same table in both directions, from enemy type to tag and back, and checks that the
 * types have tags.
 */
#include "core/targeting/tag_controll.h"

#include "core/utils/list_utils.h"

namespace tt {

TT_REGISTER(TagControll)

Ref<Tag> TagControll::GetEnemyType(EnemyType type) const {
    const TagContainer* entry = ListUtils::FindBy(enemyTypes, &TagContainer::enemyType, type);
    return entry ? entry->enemyTag : nullptr;
}

EnemyType TagControll::GetEnemyType(Ref<Tag> tag) const {
    const TagContainer* entry = ListUtils::FindBy(enemyTypes, &TagContainer::enemyTag, tag);
    // The fallback looks the same as a listed Carnivore, so callers cannot detect an unknown tag
    // from it.
    return entry ? entry->enemyType : EnemyType::Carnivore;
}

void TagControll::Check(Problems& problems) const {
    for (const auto& [type, name] : kEnumerators<EnemyType>) {
        // Uses the game's own lookup, so where a type is listed twice, a first entry without a tag
        // is reported even if the second has one.
        problems.Require(GetEnemyType(type).WasSet(), "{} has no tag", name);
    }
}

}  // namespace tt
