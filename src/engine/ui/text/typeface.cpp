/*
 * Picks one of two fonts, both built from files in the baked directory and held together in one
 * world-local object.
 */
#include "engine/ui/text/typeface.h"

#include "engine/scene/world.h"
#include "engine/ui/text/font.h"

namespace tt {

namespace {

struct Fonts {
    Font title{World::Settings().bakedDir + "/fonts/title.otf"};
    Font figures{World::Settings().bakedDir + "/fonts/figures.ttf"};
};

}  // namespace

const Font& FontOf(Typeface typeface) {
    const Fonts& fonts = World::Local<Fonts>();
    return typeface == Typeface::Title ? fonts.title : fonts.figures;
}

}  // namespace tt
