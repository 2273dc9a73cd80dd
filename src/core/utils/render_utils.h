#pragma once

#include "engine/core.h"
#include "engine/render/ribbon.h"
#include "engine/render/sprite_renderer.h"

namespace tt::RenderUtils {

inline void SetMaterialColor(Ref<Sortable> renderer, Color color) { renderer->tint = color; }
inline void SetColor(Ref<LineRenderer> line, Color color) { line->SetColors(color, color); }
inline void SetAlpha(Ref<SpriteRenderer> sprite, float alpha) { sprite->SetAlpha(alpha); }
inline Color SetAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }

/// For a sprite renderer or a text, which keeps its alpha.
template <class Drawn>
void SetColorRGBOnly(Ref<Drawn> drawn, Color color) {
    drawn->color = color.WithAlpha(drawn->color.a);
}

}  // namespace tt::RenderUtils
