/*
 * Carries out scene changes and searches the loaded scenes. Load, LoadInBackground and Unload only
 * queue a request; ApplyChanges() later performs it, and ReportFinishedLoads() then completes the
 * background loads that were applied. Content paths come from PathOf(), which ignores case,
 * whereas loaded scenes are matched by the exact name they were opened with. Find and the tag
 * searches walk the scenes in order, depth first, through active objects only.
 */
#include "engine/scene/scenes.h"

#include "engine/core.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/scene_loader.h"

#include <cctype>

namespace tt {
namespace {

constexpr float kReadyToActivate = 0.9f;

Hierarchy& Live() { return World::Local<Hierarchy>(); }
SceneLoader& Loader() { return World::Local<SceneLoader>(); }

std::string PathOf(std::string_view name) {
    std::string path = "scenes/";
    // "Main Menu" becomes scenes/main_menu. The letter is unsigned because tolower is undefined
    // for negative values other than EOF.
    for (const unsigned char letter : name) path += letter == ' ' ? '_' : static_cast<char>(std::tolower(letter));
    return path;
}

Scene* FindScene(std::string_view name) {
    const auto scene = std::ranges::find(Live().AllScenes(), name, &Scene::name);
    return scene == Live().AllScenes().end() || name.empty() ? nullptr : &*scene;
}

SceneLoader::Kind KindOf(LoadMode mode) {
    return mode == LoadMode::Single ? SceneLoader::Kind::Single : SceneLoader::Kind::Additive;
}

template <class Predicate>
void CollectActive(std::span<Object* const> objects, const Predicate& matches, std::vector<Ref<Object>>& found) {
    for (Object* object : objects) {
        // Skips the whole subtree, since nothing below an inactive object is active.
        if (!object->IsActive()) continue;
        if (matches(*object)) found.emplace_back(object);
        CollectActive(object->ChildView(), matches, found);
    }
}

template <class Predicate>
std::vector<Ref<Object>> FindActive(const Predicate& matches) {
    std::vector<Ref<Object>> found;
    for (const Scene& scene : Live().AllScenes()) CollectActive(scene.roots, matches, found);
    return found;
}

Ref<Object> FirstOf(const std::vector<Ref<Object>>& objects) {
    return objects.empty() ? Ref<Object>() : objects.front();
}

}  // namespace

bool SceneLoader::ApplyChanges() {
    bool hasWorked = false;
    // The queue is emptied before the loop, so requests put back below wait for the next call
    // instead of being handled again in this one.
    for (const Request& request : std::exchange(_requests, {})) {
        const Shared<SceneLoad>& background = request.background;
        // A background load below 0.9 is only read in this call, even if activation is already
        // allowed. It is put back and can be applied from the next call on.
        if (background && background->progress < kReadyToActivate) {
            if (Scenes::Exists(request.name)) Content::Load<Object>(PathOf(request.name));
            background->progress = kReadyToActivate;
            _requests.push_back(request);
            hasWorked = true;
        } else if (background && !background->allowActivation) {
            // Waiting for permission does not count as work, so the result stays false if nothing
            // else happened.
            _requests.push_back(request);
        } else {
            Apply(request);
            // The load counts as finished even when Apply() found no scene to open, so whoever
            // waits for it is still told.
            if (background) _finished.push_back(background);
            hasWorked = true;
        }
    }
    return hasWorked;
}

void SceneLoader::Apply(const Request& request) {
    if (request.kind == Kind::Unload) {
        // Unloading a scene that is not loaded does nothing.
        if (Scene* scene = FindScene(request.name)) Live().Close(*scene);
        return;
    }
    const Ref<Object> blueprint = Content::Load<Object>(PathOf(request.name));
    // Only a single load sets the failure, because it is the one that replaces what is shown.
    if (request.kind == Kind::Single && (!blueprint || blueprint->ChildView().empty())) {
        // Content::Load has logged what is wrong with the file, if it is the file. The game ends on this; a test
        // may load an empty scene on purpose.
        failure = blueprint ? fmt::format("the scene '{}' holds nothing to show", request.name)
                            : fmt::format("there is no scene '{}' to show", request.name);
    }
    // Without a blueprint the open scenes stay as they are; an empty one still replaces them.
    if (!blueprint) return;
    if (request.kind == Kind::Single) {
        Live().ReplaceScenes(request.name, *blueprint);
    } else {
        Live().Open(request.name, *blueprint);
    }
    OnLoaded.Raise(request.name, request.kind == Kind::Single ? LoadMode::Single : LoadMode::Additive);
}

void SceneLoader::ReportFinishedLoads() {
    for (const Shared<SceneLoad>& load : std::exchange(_finished, {})) {
        // Both fields are set before the event, so its handlers see a completed load.
        load->progress = 1;
        load->isDone = true;
        load->OnCompleted.Raise();
    }
}

namespace Scenes {

void Load(std::string_view name, LoadMode mode) {
    // Starts reading at the time of the request, ahead of the change itself.
    Content::ReadAhead(PathOf(name));
    Loader().Ask({std::string(name), KindOf(mode)});
}

Shared<SceneLoad> LoadInBackground(std::string_view name, LoadMode mode) {
    Content::ReadAhead(PathOf(name));
    Shared<SceneLoad> load = MakeShared<SceneLoad>();
    Loader().Ask({std::string(name), KindOf(mode), load});
    return load;
}

void Prepare(std::string_view name) { Content::Load<Object>(PathOf(name)); }

void Unload(std::string_view name) { Loader().Ask({std::string(name), SceneLoader::Kind::Unload}); }

bool Exists(std::string_view name) { return Content::Exists(PathOf(name)); }
bool IsLoaded(std::string_view name) { return FindScene(name) != nullptr; }
const std::string& Failure() { return Loader().failure; }
const std::string& ActiveName() { return Live().ActiveScene().name; }
Event<const std::string&, LoadMode>& OnLoaded() { return Loader().OnLoaded; }

void KeepAcrossScenes(Ref<Object> object) {
    // Detaching keeps the world pose, which is SetParent's default.
    object->SetParent({});
    // SetParent ignores a dying object, which may thus still have a parent; it is then left where
    // it is. A template belongs to no scene and is not moved into one.
    if (!object->IsTemplate() && !object->Parent()) Hierarchy::Move(*object, nullptr, &Live().KeptScene());
}

std::vector<Ref<Object>> Roots() {
    std::vector<Ref<Object>> roots;
    for (const Scene& scene : Live().AllScenes()) roots.insert(roots.end(), scene.roots.begin(), scene.roots.end());
    return roots;
}

Ref<Object> Find(std::string_view name) {
    return FirstOf(FindActive([name](const Object& object) { return object.Name() == name; }));
}

// Collects all matches and takes the first, so it costs a full walk even when an early object
// matches.
Ref<Object> FindWithTag(std::string_view tag) { return FirstOf(FindAllWithTag(tag)); }

std::vector<Ref<Object>> FindAllWithTag(std::string_view tag) {
    return FindActive([tag](const Object& object) { return object.HasTag(tag); });
}

}  // namespace Scenes
}  // namespace tt
