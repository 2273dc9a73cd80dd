#pragma once

#include "engine/base/ref.h"

#include <memory>
#include <utility>

namespace tt {

/// A plain record or list that several owners read and change, and that outlives its scene.
/// Copies point to the same record. Using an empty one is checked, like a Ref.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    explicit Shared(std::shared_ptr<T> record) : _record(std::move(record)) {}

    explicit operator bool() const { return _record != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_record) [[unlikely]]
            detail::ThrowMissing(typeid(T*), false);
        return *_record;
    }
    bool operator==(const Shared&) const = default;

private:
    std::shared_ptr<T> _record;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return Shared<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

}  // namespace tt
