#include "engine/render/atlas_preloader.h"

#include "engine/content/register.h"
#include "engine/render/atlas_store.h"

namespace tt {

TT_REGISTER(AtlasPreloader)

void AtlasPreloader::Draw(DrawList& list) {
    for (const Atlas& atlas : atlases) {
        if (!atlas) continue;
        for (PageTexture& texture : atlas.Data()->textures) list.KeepReady(texture);
    }
}

}  // namespace tt
