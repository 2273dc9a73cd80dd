/*
 * Paints a graphic over the copies that its object's enabled Shadow widgets ask for, and tests
 * touches against its rectangle grown by `reach` on every side.
 */
#include "engine/ui/graphic.h"

#include "engine/content/register.h"
#include "engine/ui/mesh/painter.h"

namespace tt {

TT_REGISTER(Graphic)
TT_REGISTER(TouchArea)
TT_REGISTER(Shadow)

void Graphic::Draw(Painter& painter) const {
    ForEachEnabled<Shadow>(*Owner(), [&](const Shadow& shadow) {
        Painter behind = painter.Shifted(shadow.offset, shadow.color);
        Paint(behind);
    });
    Paint(painter);
}

bool Graphic::IsHit(Vec2 point) const {
    const Bounds area = Area();
    return Bounds{area.min - reach, area.max + reach}.Contains(point);
}

}  // namespace tt
