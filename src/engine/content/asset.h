#pragma once

#include "engine/base/ref.h"
#include "engine/content/type_info.h"

#include <string>

namespace tt {

/// Data that belongs to no scene: one mutable instance per run, read from a file with a `type` key or made by code.
class Asset : public Entity {
public:
    /// The file's name without folder and extension.
    const std::string& AssetName() const { return _assetName; }
    std::string DebugPath() const override;

protected:
    /// Runs once the fields are read from content. May throw a ContentError.
    virtual void OnLoaded() {}

private:
    friend class Library;

    std::string _assetName;

    TT_DESCRIBE(Asset, Entity)
};

}  // namespace tt
