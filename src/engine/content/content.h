#pragma once

#include "engine/content/asset.h"
#include "engine/content/reader.h"

#include <fmt/core.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

template <class T>
Wanted WantedAs() {
    Wanted wanted{typeid(T), [](const Entity& entity) { return dynamic_cast<const T*>(&entity) != nullptr; }};
    if constexpr (std::derived_from<T, Asset>) wanted.inlineAsset = &T::StaticType();
    return wanted;
}

/// Collects what Entity::Check finds wrong.
class Problems {
public:
    template <class... Args>
    void Require(bool holds, fmt::format_string<Args...> otherwise, Args&&... args) {
        if (!holds) found.push_back(fmt::vformat(otherwise, fmt::make_format_args(args...)));
    }

    std::vector<std::string> found;
};

/// Templates and assets by their path below content/, without extension. Each is read once, when first needed.
namespace Content {

bool Exists(std::string_view path);
/// The paths of the YAML files below a folder, sorted; "" lists them all.
std::vector<std::string> List(std::string_view folder);

/// Starts parsing the file, and those that it names, on other threads, so that loading it later is quicker.
void ReadAhead(std::string_view path);

Entity* LoadEntity(std::string_view path, const Wanted& wanted);
/// Follows a reference as content wrote it, so that a mistake names its place.
Entity* LoadEntity(const Node& reference, const Wanted& wanted);
/// Whether something has loaded the file already.
bool IsLoaded(std::string_view path);
void Adopt(std::unique_ptr<Asset> asset);

/// An asset, a template's root object, or a component on that root. A failure is logged and gives an empty Ref.
template <class T>
Ref<T> Load(std::string_view path) {
    return dynamic_cast<T*>(LoadEntity(path, WantedAs<T>()));
}

/// A new asset that lives until the end of the run.
template <std::derived_from<Asset> T>
Ref<T> Make() {
    auto asset = std::make_unique<T>();
    const Ref<T> made = asset.get();
    Adopt(std::move(asset));
    return made;
}

}  // namespace Content
}  // namespace tt
