#pragma once

#include "engine/scene/phase_list.h"

#include <list>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tt {

struct Scene {
    std::string name;
    std::vector<Object*> roots;  ///< Owned.
};

/// The live objects of a world: their creation, activation, hooks and destruction.
/// Destroyed entities are freed only by CollectGarbage, so a pointer stays good for the rest of a frame.
class Hierarchy {
public:
    Hierarchy();

    std::list<Scene>& AllScenes() { return _scenes; }
    Scene& KeptScene() { return _scenes.front(); }
    Scene& ActiveScene() { return *std::next(_scenes.begin()); }
    /// Creates the children of a scene's template as the roots of a new scene.
    void Open(std::string name, const Object& blueprint);
    void Close(Scene& scene);
    /// Destroys all but the kept scene, and makes the new one the active scene.
    void ReplaceScenes(std::string name, const Object& blueprint);
    void DestroyEverything();

    Object& Create(std::string name, Object* parent);
    /// The copy is in place but asleep: Refresh it when its pose is set.
    Object& Copy(const Object& original, Object* parent);
    /// Moves it under `parent`, or to the roots of `scene` when that is null.
    static void Move(Object& object, Object* parent, Scene* scene);
    static std::vector<Object*>& SiblingsOf(const Object& object);
    Component& AddComponent(Object& object, const TypeInfo& type);
    /// Counts the times that an active object has gained a hook that none of its components had: whoever keeps a list
    /// by Object::HookMask looks at its objects again when this changes.
    std::uint64_t HooksGained() const { return _hooksGained; }
    /// Counts the times that an object has been given another place among its siblings.
    std::uint64_t Reorders() const { return _reorders; }
    void NoteReorder() { ++_reorders; }

    /// Brings activity up to date with the switches, and runs the hooks of what has changed.
    void Refresh(std::span<Object* const> objects);
    void Refresh(Object& object);
    void Refresh(Component& component);

    void DestroyLater(Handle entity, float delay);
    void DestroyNow(std::vector<Object*> objects);
    void DestroyNow(Component& component);
    void CollectGarbage();

    void RunStarts() { _starts.RunStarts(); }
    void RunSteps() { Run(_steps, &Component::OnStep); }
    void RunFrames() { Run(_frames, &Component::OnFrame); }
    void RunLateFrames() { Run(_lateFrames, &Component::OnLateFrame); }

private:
    struct Doomed {
        Handle entity;
        double due;
    };

    void Run(PhaseList& list, void (Component::*hook)());
    void Populate(Scene& scene, const Object& blueprint);
    void Empty(std::list<Scene>::iterator first, std::list<Scene>::iterator last);
    std::unique_ptr<Object> CopyTree(const Object& original);
    Object* CopyShape(const Object& original, std::vector<const Entity*>& originals);
    void NoteTwin(const Entity& original, Entity& twin, std::vector<const Entity*>& originals);
    static void UpdateActivity(Object& object, std::vector<Component*>& changed);
    static void EnsureCreated(Component& component);
    static void SayFarewell(Component& component);
    template <class Visit>
    static void ForTree(Object& object, const Visit& visit);

    std::list<Scene> _scenes;  ///< The kept scene, the active scene, then those added to it.
    PhaseList _starts{kStartHook};
    PhaseList _steps{kStepHook};
    PhaseList _frames{kFrameHook};
    PhaseList _lateFrames{kLateFrameHook};
    std::vector<Doomed> _doomed;
    std::vector<std::unique_ptr<Entity>> _garbage;
    std::vector<Entity*> _twins;  ///< By the slot of the original; all null between copies.
    std::uint64_t _serial = 0;
    std::uint64_t _hooksGained = 0;
    std::uint64_t _reorders = 0;
};

}  // namespace tt
