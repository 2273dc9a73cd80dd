#pragma once

#include "engine/base/shared.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

#include <string>
#include <string_view>
#include <vector>

namespace tt {

enum class LoadMode { Single, Additive };

/// A scene on its way in the background.
struct SceneLoad {
    float progress = 0;  ///< Holds at 0.9 until the scene is activated.
    bool allowActivation = true;
    bool isDone = false;  ///< Set once the new scene's starts have run, or the load has failed.
    Event<> OnCompleted;
};

/// The scene "Building Arena" is the file content/scenes/building_arena.yaml; a name may hold folders.
/// Scenes change at the end of a frame. An unknown name is logged and changes nothing.
namespace Scenes {

/// A single load destroys the old scenes before the new one is created, and makes it the active scene. Both start
/// reading the scene's files at once, on other threads.
void Load(std::string_view name, LoadMode mode = LoadMode::Single);
Shared<SceneLoad> LoadInBackground(std::string_view name, LoadMode mode = LoadMode::Single);
/// Builds the scene's templates now, so that loading it only creates its objects. It may run on another thread
/// while nothing else touches the world.
void Prepare(std::string_view name);
void Unload(std::string_view name);

bool Exists(std::string_view name);
bool IsLoaded(std::string_view name);
/// Why the game cannot go on: a single load asked for a scene that cannot be found, or that holds nothing to show.
/// Empty while all is well. The game says so and ends.
const std::string& Failure();
const std::string& ActiveName();
/// Raised with the scene's name after its creation and before its starts.
Event<const std::string&, LoadMode>& OnLoaded();

/// Makes the object a root that survives every scene load.
void KeepAcrossScenes(Ref<Object> object);

/// The root objects of all scenes: those kept across scenes first, then in the order loaded.
std::vector<Ref<Object>> Roots();
/// The first active object with that name, or tag. These walk every scene: keep the result.
Ref<Object> Find(std::string_view name);
Ref<Object> FindWithTag(std::string_view tag);
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const Ref<Object>& root : Roots()) {
        if (root->IsActive() || inactive == Inactive::Include) root->CollectInChildren(found, inactive);
    }
    return found;
}

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
    const std::vector<Ref<T>> found = FindAll<T>(inactive);
    return found.empty() ? Ref<T>() : found.front();
}

}  // namespace Scenes
}  // namespace tt
