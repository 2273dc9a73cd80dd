/*
 * Registers the widget base and forwards its area query and its change notice.
 */
#include "engine/ui/widget.h"

#include "engine/content/register.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_system.h"

namespace tt {

TT_REGISTER(Widget)

Bounds Widget::Area() const { return AreaOf(*Owner()); }

void Widget::Reshaped() { World::Local<UiSystem>().Reshaped(); }

}  // namespace tt
