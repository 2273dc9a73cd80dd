#include "engine/render/renderer.h"

#include "engine/content/register.h"
#include "engine/render/graphics.h"

namespace tt {

TT_REGISTER(Renderer)
TT_REGISTER(VisibleArea)

bool Renderer::IsVisible() const { return _slot >= 0 && World::Local<Graphics>().IsSeen(*this); }

void Renderer::OnEnable() {
    OnHierarchyChanged();  // An inactive object is not told when it gets another parent.
    World::Local<Graphics>().Add(*this);
    OnRendererEnable();
}

void Renderer::OnDisable() {
    OnRendererDisable();
    World::Local<Graphics>().Remove(*this);
    if (std::exchange(_wasVisible, false)) Hooks::Visibility(*Owner(), false);
}

}  // namespace tt
