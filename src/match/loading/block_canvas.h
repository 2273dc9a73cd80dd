#pragma once

#include "core/singleton.h"
#include "engine/core.h"

namespace tt {

/// Holds an overlay that swallows every touch.
class BlockCanvas : public AppSingleton<BlockCanvas> {
public:
    void SetActive(bool isActive) { objBlock->SetActive(isActive); }

protected:
    void Initialize() override {}

private:
    Ref<Object> objBlock;

    TT_DESCRIBE(BlockCanvas, Component, objBlock)
};

}  // namespace tt
