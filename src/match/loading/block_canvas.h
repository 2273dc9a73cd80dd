#pragma once

#include "core/app_singleton.h"
#include "engine/core.h"

namespace tt {

/// Holds an overlay that swallows every touch.
class BlockCanvas : public AppSingleton<BlockCanvas> {
public:
    void SetActive(bool isActive) { objBlock->SetActive(isActive); }

private:
    Ref<Object> objBlock;

    TT_DESCRIBE(BlockCanvas, Component, objBlock)
};

}  // namespace tt
