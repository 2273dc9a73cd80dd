/*
 * Reads the layer table from content and mirrors each entry, so that looking a pair up from either
 * of its layers gives the same answer.
 */
#include "engine/physics/physics_settings.h"

#include "engine/core.h"

namespace tt {

TT_REGISTER(PhysicsSettings)

void LayerMatrix::Read(const Node& node, Reader& reader) {
    _rows = {};
    for (const Node& entry : node.AsMap()) {
        Layer layer;
        layer.Read({.kind = Node::Kind::Scalar, .text = entry.key, .file = entry.file, .line = entry.line}, reader);
        LayerMask others;
        others.Read(entry, reader);

        // Merged, not assigned, since an earlier entry may already have mirrored its own layer
        // into this row.
        _rows[layer.index] = _rows[layer.index] | others;
        for (Layer other; other.index < Layer::Count(); ++other.index) {
            if (others.Contains(other)) _rows[other.index] = _rows[other.index] | LayerMask::Of(layer);
        }
    }
}

}  // namespace tt
