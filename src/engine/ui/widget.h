#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace tt {

struct Surroundings;

/// The base of the interface's components. They take part only below a Canvas, and only while enabled.
class Widget : public Component {
public:
    static constexpr bool kWakesFirst = true;

    /// The object's rectangle in its own space. An object without a Rect has that of its parent.
    Bounds Area() const;

    /// The first layout pass, children first: set the object's own size from what it holds.
    virtual void Measure() {}
    /// The second, parents first: place what it holds.
    virtual void Arrange() {}
    /// Changes how the object and everything below it are drawn and touched.
    virtual void Affect(Surroundings& /*surroundings*/) const {}

    /// The canvas calls only the passes that a class overrides.
    template <class T>
    static constexpr std::uint32_t OwnHooksOf() {
        return (std::same_as<decltype(&T::Measure), decltype(&Widget::Measure)> ? 0U : kMeasureHook) |
               (std::same_as<decltype(&T::Arrange), decltype(&Widget::Arrange)> ? 0U : kArrangeHook);
    }

protected:
    // Sealed, so that no subclass can keep the canvases from hearing that their widgets changed.
    void OnEnable() final { Reshaped(); }
    void OnDisable() final {
        Reshaped();
        OnWidgetDisable();
    }
    void OnHierarchyChanged() final { Reshaped(); }
    /// What a subclass does when it is switched off, after the canvases have heard.
    virtual void OnWidgetDisable() {}

    /// Tells the canvases that the widgets below them have changed.
    static void Reshaped();

    TT_DESCRIBE(Widget, Component)
};

/// Calls `visit` with each enabled T of the object. It must not add or remove components.
template <class T, class Visit>
void ForEachEnabled(const Object& object, Visit visit) {
    for (Component* component : object.ComponentView()) {
        if (component->IsEnabled() && Hooks::TypeOf(*component).IsA(T::StaticType()))
            visit(static_cast<T&>(*component));
    }
}

}  // namespace tt
