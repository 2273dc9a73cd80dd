/*
 * Compares the pairs found since the last report with those already known, and tells the objects
 * on both sides what began, went on or ended. Add collects pairs under a key of two serials and
 * the trigger flag; Report sorts them, walks both lists side by side and keeps the result as the
 * known pairs. Handlers run in the middle of this and may disable colliders, so a touch is checked
 * again just before it is sent.
 */
#include "engine/physics/contact_reporter.h"

#include <algorithm>

namespace tt {
namespace {

void SendToSide(const Collision& collision, Hook hook) {
    if (!collision.own) return;
    const Ref<Object> own = collision.own->Owner();
    const Ref<Object> attached = collision.own->AttachedObject();
    for (const Ref<Object>& object : {own, attached == own ? Ref<Object>() : attached}) {
        // Asked anew for each object, since the first one's handler may have changed what the
        // second relies on.
        if (!object || !collision.other || !object->IsActive() || !(object->HookMask() & hook)) continue;
        if (hook & ContactReporter::kTriggerHooks) {
            Hooks::Trigger(*object, hook, collision.other);
        } else {
            Hooks::Collide(*object, hook, collision);
        }
    }
}

bool HasSerial(const Collider& collider, std::uint64_t serial) {
    // A collider disabled and enabled again has a proxy once more, but with another serial, so the
    // old pair counts as broken.
    const ColliderProxy* proxy = ColliderProxy::Of(collider);
    return proxy && proxy->serial == serial;
}

}  // namespace

bool ContactReporter::Touch::IsOfSameKind() const {
    return first && second && isTrigger == (first->IsTrigger() || second->IsTrigger());
}

bool ContactReporter::Touch::IsUnbroken() const {
    return IsOfSameKind() && HasSerial(*first, firstSerial) && HasSerial(*second, secondSerial);
}

void ContactReporter::Add(const ColliderProxy& first, const ColliderProxy& second, Vec2 point, Vec2 normal) {
    // The lower serial goes first, so a pair added as (7, 3) and as (3, 7) has one key. The normal
    // turns with it.
    if (first.serial > second.serial) return Add(second, first, point, -normal);
    const bool isTrigger = first.collider.IsTrigger() || second.collider.IsTrigger();
    _found.push_back({first.serial, second.serial, isTrigger, &first.collider, &second.collider, point, normal});
}

void ContactReporter::Report() {
    SortFound();
    std::size_t found = 0;
    for (const Touch& touch : _known) {
        if (!Holds(_found, found, touch) && touch.IsOfSameKind()) Send(touch, kTriggerExitHook, kCollisionExitHook);
    }

    // An earlier handler may have broken a pair: then it gets no enter, or its exit at the next step.
    std::size_t known = 0;
    std::size_t kept = 0;
    for (const Touch& touch : _found) {
        const bool isKnown = Holds(_known, known, touch);
        const bool isUnbroken = touch.IsUnbroken();
        if (isUnbroken && isKnown) Send(touch, kTriggerStayHook, kCollisionStayHook);
        if (isUnbroken && !isKnown) Send(touch, kTriggerEnterHook, kCollisionEnterHook);
        // `kept` never passes the touch being read, so the list can be packed in place.
        if (isUnbroken || isKnown) _found[kept++] = touch;
    }
    _found.resize(kept);
    std::swap(_known, _found);
    _found.clear();
}

void ContactReporter::SortFound() {
    // The keys with their places are sorted, and each touch is moved once, the first of each pair as it was added.
    _order.clear();
    // The place breaks ties: keys B, A, B sort to A, B from place 0, B from place 2, and the last
    // is dropped.
    for (std::size_t i = 0; i < _found.size(); ++i) _order.push_back({_found[i].Key(), i});
    std::ranges::sort(_order);
    _sorted.clear();
    for (const auto& [key, place] : _order) {
        if (_sorted.empty() || _sorted.back().Key() != key) _sorted.push_back(_found[place]);
    }
    std::swap(_found, _sorted);
}

// `from` never goes back, so a pass walks each list once. With keys 1, 3 and 5, asking for 2 stops
// at 3 and fails, and asking for 3 then finds it there.
bool ContactReporter::Holds(const std::vector<Touch>& touches, std::size_t& from, const Touch& touch) {
    while (from < touches.size() && touches[from].Key() < touch.Key()) ++from;
    return from < touches.size() && touches[from].Key() == touch.Key();
}

void ContactReporter::Send(const Touch& touch, Hook triggerHook, Hook collisionHook) {
    const Hook hook = touch.isTrigger ? triggerHook : collisionHook;
    SendToSide({touch.second, touch.first, touch.point, -touch.normal}, hook);
    SendToSide({touch.first, touch.second, touch.point, touch.normal}, hook);
}

}  // namespace tt
