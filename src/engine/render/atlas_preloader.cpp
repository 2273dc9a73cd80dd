/*
 * Gathers the sprites that a prefab can show, with their scales, and names the matching textures
 * to the draw list. AddDrawnBy walks renderers and clips and passes what it finds to Add, which
 * stores each pair once in _drawn and marks _ready as stale. Draw turns _drawn into textures for
 * the main camera's scale, and chooses again only when that scale or _drawn has changed. The pages
 * of `atlases` skip this choice and are named at every size.
 */
#include "engine/render/atlas_preloader.h"

#include "engine/animation/clip_driver.h"
#include "engine/animation/track_target.h"
#include "engine/content/register.h"
#include "engine/render/atlas_store.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/ribbon.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/view.h"

#include <algorithm>

namespace tt {

namespace {

float StretchOf(const Component& component, float growth) {
    return Affine2::Of(component.Owner()->ToWorld()).Stretch() * growth;
}

/// How many times its size a track swells its object to at most; 1 for a track that does not scale it up.
float SwellOf(const Track& track) {
    // "scale" keys both axes in one value, the other two a single axis. A track that names a
    // component keys a field of that component, not the object's scale.
    const bool isPair = track.property == "scale";
    if (!track.component.empty() || (!isPair && track.property != "scaleX" && track.property != "scaleY")) return 1;
    float most = 1;
    const Timeline& keys = track.As(isPair ? ValueTypeOf<Vec2>() : ValueTypeOf<float>());
    for (const Timeline::Point& key : keys.points) {
        // A negative scale mirrors but is just as large, so keys of 1, -2 and 0.5 give 2. Starting
        // from 1 ignores shrinking.
        for (int i = 0; i < keys.width; ++i) most = std::max(most, std::abs(key.numbers[i]));
    }
    return most;
}

/// The component that a track keys sprites of, or null when it keys something else or finds nothing.
const Component* SpriteTarget(const ClipDriver& driver, const Track& track) {
    const Ref<Object> object = FollowPath(driver.Owner(), track).Target();
    const std::optional<KeyedField> keyed = object ? FindKeyedField(*object, track) : std::nullopt;
    // The check of the type is what allows AddDrawnBy to read this track's keys as sprites.
    return keyed && !keyed->isAlpha && keyed->field->type->id == typeid(Sprite) ? keyed->component : nullptr;
}

}  // namespace

TT_REGISTER(AtlasPreloader)

void AtlasPreloader::AddDrawnBy(const Object& prefab, Inactive inactive, float growth) {
    for (const Ref<SpriteRenderer>& renderer : prefab.GetAllInChildren<SpriteRenderer>(inactive)) {
        Add(renderer->sprite, StretchOf(*renderer, growth));
    }
    for (const Ref<ParticleEmitter>& emitter : prefab.GetAllInChildren<ParticleEmitter>(inactive)) {
        for (const Sprite& sprite : emitter->sprites) Add(sprite, StretchOf(*emitter, growth));
    }
    for (const Ref<Ribbon>& ribbon : prefab.GetAllInChildren<Ribbon>(inactive)) {
        Add(ribbon->sprite, StretchOf(*ribbon, growth));
    }
    // A clip may swap in a sprite that no template names, as a switch does when it turns on, or swell a part.
    for (const Ref<ClipDriver>& driver : prefab.GetAllInChildren<ClipDriver>(inactive)) {
        for (const Clip* clip : driver->UsedClips()) {
            for (const Track& track : clip->tracks) {
                // Scaling a part also scales what hangs below it, so the sprite renderers there
                // are added once more at the larger size. With a growth of 1, a renderer at
                // stretch 0.5 under a part keyed up to 3 is added at 1.5, besides the 0.5 from the
                // first loop.
                if (const float swell = SwellOf(track); swell > 1) {
                    if (const Ref<Object> part = FollowPath(driver->Owner(), track).Target()) {
                        for (const Ref<SpriteRenderer>& renderer : part->GetAllInChildren<SpriteRenderer>(inactive)) {
                            Add(renderer->sprite, StretchOf(*renderer, growth * swell));
                        }
                    }
                }
                const Component* target = SpriteTarget(*driver, track);
                if (!target) continue;
                for (const Timeline::Point& key : track.As(ValueTypeOf<Sprite>()).points) {
                    Add(*static_cast<const Sprite*>(key.value.get()), StretchOf(*target, growth));
                }
            }
        }
    }
}

// Skips an empty sprite, a part scaled to nothing and an exact repeat. The same sprite at another
// stretch is kept apart, since it may need a texture of another size.
void AtlasPreloader::Add(const Sprite& sprite, float stretch) {
    const auto same = [&](const Drawn& drawn) { return drawn.sprite == sprite && drawn.stretch == stretch; };
    if (!sprite || stretch <= 0 || std::ranges::any_of(_drawn, same)) return;
    _drawn.push_back({sprite, stretch});
    // Makes the next Draw choose again; otherwise a camera that keeps its scale would leave the
    // new sprite out of _ready.
    _readyPixelsPerUnit = 0;
}

void AtlasPreloader::Draw(DrawList& list) {
    for (const Atlas& atlas : atlases) {
        if (!atlas) continue;
        for (PageTexture& texture : atlas.Data()->textures) list.KeepReady(texture);
    }
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera there is no scale to choose by, but the whole atlases have been named
    // by now.
    if (!camera || _drawn.empty()) return;
    const View view(*camera);
    if (view.IsEmpty()) return;
    if (const float pixelsPerUnit = view.ToPixels().Stretch(); pixelsPerUnit != _readyPixelsPerUnit) {
        _readyPixelsPerUnit = pixelsPerUnit;
        _ready.clear();
        for (const auto& [sprite, stretch] : _drawn) {
            // The product is screen pixels per pixel of the drawing: 108 pixels per unit, a
            // stretch of 2 and 0.01 units per pixel give 2.16.
            const Texture* chosen = sprite.TextureAt(pixelsPerUnit * stretch * sprite.Data()->unitsPerPixel);
            const auto& levels = sprite.Data()->textures;
            // The levels run from full size downwards, so going on from the chosen one takes in
            // the smaller ones. Empty levels are skipped, as are textures already added for
            // another sprite of the same page.
            for (auto level = std::ranges::find(levels, chosen); level != levels.end(); ++level) {
                if (*level && !std::ranges::count(_ready, *level)) _ready.push_back(*level);
            }
        }
    }
    // Named at every draw, not just after a new choice; _ready only saves repeating the search.
    for (Texture* texture : _ready) list.KeepReady(*texture);
}

}  // namespace tt
