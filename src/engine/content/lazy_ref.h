#pragma once

#include "engine/content/content.h"

#include <string_view>

namespace tt {

/// The part of a LazyRef that does not depend on its class.
class LazyReference {
public:
    /// Content writes the path of a file, with an optional ":Type", as for a Ref. A path that names no file is a
    /// mistake at once; what the file holds is only seen when it is loaded.
    void Read(const Node& node, Reader& reader);
    bool IsWritten() const { return !_reference.IsNull(); }
    /// The file's path, without the ":Type".
    std::string_view Path() const;

protected:
    /// Loads the file if it is not yet. Null, with a logged error, when it gives nothing that `wanted` accepts.
    Entity* Load(const Wanted& wanted) const;
    bool IsLoaded() const;

    Node _reference;
};

/// A reference to a content file that is loaded when it is first asked for, rather than with the file that names it:
/// for what a run may never need, such as the fighters of a roster that nobody picks. Loading it may build a large
/// template, so ask for it behind a curtain or a loading screen.
template <class T>
class LazyRef : public LazyReference {
public:
    LazyRef() = default;
    /// One that is loaded already, as code makes them.
    LazyRef(Ref<T> loaded) : _loaded(loaded) {}

    /// Loads it the first time.
    Ref<T> Get() const {
        if (!_loaded && IsWritten()) _loaded = dynamic_cast<T*>(Load(WantedAs<T>()));
        return _loaded;
    }
    /// Never loads: empty while nothing has loaded the file.
    Ref<T> IfLoaded() const {
        if (!_loaded && IsWritten() && IsLoaded()) return Get();
        return _loaded;
    }
    /// Whether it is `other`, without loading: one that nothing has loaded yet is not.
    bool Is(Ref<T> other) const {
        const Ref<T> loaded = IfLoaded();
        return loaded && loaded == other;
    }

    void Read(const Node& node, Reader& reader) {
        _loaded = {};
        LazyReference::Read(node, reader);
    }
    void CopyFrom(const LazyRef& other, const Remap& remap) {
        _reference = other._reference;
        _loaded = remap(other._loaded);
    }

private:
    mutable Ref<T> _loaded;
};

}  // namespace tt
