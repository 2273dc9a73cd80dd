#pragma once

#include "drawing.h"

namespace tt::bake {

/// A piece of a drawing, painted alone.
struct Cutout {
    Pixels pixels;  ///< Empty when nothing is drawn.
    Box area;       ///< What the pixels show.
};

/// Cuts exactly `box`.
Cutout CutBox(const Drawing& drawing, std::span<const std::string> ids, Box box, double scale);
/// Cuts what is drawn, with a thin clear margin that keeps its outline smooth at any size.
Cutout CutTrimmed(const Drawing& drawing, std::span<const std::string> ids, double scale);

/// The shape in plain white at half size.
Pixels Silhouette(const Pixels& pixels);
/// Columns that cover all that is visible, each split where a wide clear gap runs across it, as through the middle of
/// a ring, or none when they would save too little to pay for their triangles.
std::vector<TexelRect> Cover(const Pixels& pixels);
/// A few blocks where the picture is wholly opaque at every size of its page, as far as filtering reaches, so that
/// nothing behind them needs drawing. None for a small picture.
std::vector<TexelRect> Opaque(const Pixels& pixels);

}  // namespace tt::bake
