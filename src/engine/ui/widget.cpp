#include "engine/ui/widget.h"

#include "engine/content/register.h"
#include "engine/ui/rect.h"

namespace tt {

TT_REGISTER(Widget)

Bounds Widget::Area() const { return AreaOf(*Owner()); }

}  // namespace tt
