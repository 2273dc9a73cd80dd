#pragma once

#include "engine/core.h"

#include <string>

// A class on one of these bases describes itself with the engine class below it:
//   class Level : public SceneSingleton<Level> { ... TT_DESCRIBE(Level, Component, ...) };

namespace tt {

namespace detail {

template <class T>
Ref<T>& RegisteredInstance() {
    struct Registration {
        Ref<T> instance;
    };
    return World::Local<Registration>().instance;
}

}  // namespace detail

/// A manager that lives for the whole run. It needs an object of its own, which leaves its parent.
template <class T>
class AppSingleton : public Component {
public:
    static Ref<T> Instance() { return detail::RegisteredInstance<T>(); }

protected:
    /// Runs for the first instance only.
    virtual void Initialize() = 0;

    void OnCreate() final {
        if (Instance()) {
            // Switched off as well, so that the copy neither starts nor sees the rest of this frame.
            Owner()->SetActive(false);
            Destroy(Owner());
            return;
        }
        detail::RegisteredInstance<T>() = static_cast<T*>(this);
        Scenes::KeepAcrossScenes(Owner());
        Initialize();
    }
};

/// A manager that belongs to one scene.
template <class T>
class SceneSingleton : public Component {
public:
    static Ref<T> Instance() { return detail::RegisteredInstance<T>(); }

protected:
    // Sealed, so that no subclass can keep itself from being found.
    void OnCreate() final {
        if (Instance()) {
            Log::Warning("{} already exists.", T::StaticType().name);
        } else {
            detail::RegisteredInstance<T>() = static_cast<T*>(this);
        }
        OnSingletonCreate();
    }
    /// What a subclass does when it is created, once it can be found.
    virtual void OnSingletonCreate() {}

    void OnDestroy() final {
        if (Instance().GetHandle() == GetHandle()) detail::RegisteredInstance<T>() = {};
    }
};

/// Where a configuration asset lies: ColorTint is "resources/color_tint".
std::string ResourcePath(std::string_view className);

/// A configuration asset, loaded on first use.
template <class T>
class DataAssetSingleton : public Asset {
public:
    /// Empty while there is no such file.
    static Ref<T> Instance() {
        Ref<T>& instance = detail::RegisteredInstance<T>();
        if (!instance) {
            const std::string path = ResourcePath(T::StaticType().name);
            if (Content::Exists(path)) instance = Content::Load<T>(path);
        }
        return instance;
    }
};

}  // namespace tt
