/*
 * Flattens the objects below a canvas into a list in drawing order. The effects of the widgets
 * above the canvas are gathered first, then a depth-first walk adds each object's own before
 * listing its graphics, parents ahead of children.
 */
#include "engine/ui/shown_graphics.h"

#include "engine/ui/canvas.h"

namespace tt {

namespace {

void ApplyWidgets(const Object& object, Surroundings& surroundings) {
    ForEachEnabled<Widget>(object, [&](const Widget& widget) { widget.Affect(surroundings); });
}

// The surroundings are passed by value, so a widget affects its own branch but not its siblings.
void Collect(const Object& object, Surroundings surroundings, std::vector<ShownGraphic>& shown) {
    ApplyWidgets(object, surroundings);
    ForEachEnabled<Graphic>(object, [&](const Graphic& graphic) { shown.push_back({&graphic, surroundings}); });
    for (const Object* child : object.ChildView()) {
        if (!child->IsActiveSelf()) continue;
        const Ref<Canvas> inner = child->Get<Canvas>();
        // A disabled canvas hides its whole branch; one that overrides sorting is left out of this
        // canvas's list.
        if (!inner || (inner->IsEnabled() && !inner->overrideSorting)) Collect(*child, surroundings, shown);
    }
}

/// Applies the widgets from the root down to `object`. False if a disabled canvas among them hides it all.
bool Inherit(Ref<Object> object, Surroundings& surroundings) {
    if (!object) return true;
    if (const Ref<Canvas> canvas = object->Get<Canvas>(); canvas && !canvas->IsEnabled()) return false;
    if (!Inherit(object->Parent(), surroundings)) return false;
    ApplyWidgets(*object, surroundings);
    return true;
}

}  // namespace

std::vector<ShownGraphic> GraphicsOf(const Canvas& canvas) {
    std::vector<ShownGraphic> shown;
    Surroundings surroundings;
    // Starts at the parent because Collect applies the canvas object's own widgets, which would
    // otherwise count twice.
    if (canvas.IsActiveAndEnabled() && canvas.SortsItself() && Inherit(canvas.Owner()->Parent(), surroundings)) {
        Collect(*canvas.Owner(), surroundings, shown);
    }
    return shown;
}

}  // namespace tt
