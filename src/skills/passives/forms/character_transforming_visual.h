#pragma once

#include "engine/core.h"

#include <vector>

namespace tt {

class ObjectVisual;

/// Shows which form a fighter is in.
class CharacterTransformingVisual : public Component {
public:
    virtual void TransformVisual(bool isAlterFormNow) = 0;

    TT_DESCRIBE(CharacterTransformingVisual, Component)
};

/// Parts that the body has only in its second form.
class CharacterTransformingVisual_PartialTransform : public CharacterTransformingVisual {
public:
    void TransformVisual(bool isAlterFormNow) override;

private:
    std::vector<Ref<ObjectVisual>> _partVisuals;

    TT_DESCRIBE(CharacterTransformingVisual_PartialTransform, CharacterTransformingVisual, _partVisuals)
};

}  // namespace tt
