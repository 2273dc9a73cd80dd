/*
 * Triggers the spawn of each listed part when the second form begins, and its destruction when the
 * base form returns.
 */
#include "skills/passives/forms/character_transforming_visual.h"

#include "skills/projectiles/visuals/object_visual.h"

namespace tt {

TT_REGISTER(CharacterTransformingVisual)
TT_REGISTER(CharacterTransformingVisual_PartialTransform)

void CharacterTransformingVisual_PartialTransform::TransformVisual(bool isAlterFormNow) {
    for (const Ref<ObjectVisual>& part : _partVisuals) {
        if (isAlterFormNow) {
            part->TriggerSpawn();
        } else {
            part->TriggerDestroy();
        }
    }
}

}  // namespace tt
