#pragma once

#include "engine/base/ref.h"
#include "engine/content/node.h"
#include "engine/content/type_info.h"

#include <span>
#include <vector>

namespace tt {

class Object;

/// What a reference field accepts.
struct Wanted {
    const std::type_info& type;
    bool (*accepts)(const Entity& entity);
    const TypeInfo* inlineAsset = nullptr;  ///< The class to make when content writes an asset in place.
};

/// The context in which content values are read: references are relative to its object.
class Reader {
public:
    explicit Reader(Object* origin = nullptr) : _origin(origin) {}

    /// Follows a reference: ".", "../Name", "$Name", each with an optional ":Type", or the path of a content file.
    Entity& Resolve(const Node& node, const Wanted& wanted);

    /// Reads a map into described fields. A bad entry is logged and the others are still read.
    void ReadFields(void* owner, std::span<const Field> fields, const Node& node);

private:
    Object* _origin;
};

/// Maps the entities of an original to those of its copy. Others map to themselves.
class Remap {
public:
    Remap() = default;
    /// `twins` is indexed by the slot of an original, and null where there is no copy.
    explicit Remap(std::span<Entity* const> twins) : _twins(twins) {}

    Handle operator()(Handle handle) const {
        const Entity* twin = TwinOf(handle);
        return twin ? twin->GetHandle() : handle;
    }

    template <class T>
    Ref<T> operator()(const Ref<T>& ref) const {
        Entity* twin = TwinOf(ref.GetHandle());
        return twin ? Ref<T>(dynamic_cast<T*>(twin), twin->GetHandle()) : ref;
    }

private:
    Entity* TwinOf(Handle handle) const {
        return handle.slot < _twins.size() && handle.Find() ? _twins[handle.slot] : nullptr;
    }

    std::span<Entity* const> _twins;
};

}  // namespace tt
