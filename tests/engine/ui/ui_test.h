#pragma once

#include <regex>

#include "engine/render/screen.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"
#include "support/world_test.h"

namespace tt {

/// A screen of the design size, on which a canvas unit is a pixel.
class UiTest : public WorldTest {
protected:
    static inline const Vec2 kMiddle{960, 540};

    UiTest() { Screen::Resize(1920, 1080); }

    /// Shows these children on a new canvas.
    void Show(const std::string& children, const std::string& canvas = "{}") {
        Spawn("Canvas: " + canvas + "\nchildren:\n " + std::regex_replace(children, std::regex("\n"), "\n "));
        Frame();
    }

    template <class T>
    static Ref<T> Find(std::string_view name) {
        return Scenes::Find(name)->Get<T>();
    }

    /// Left, bottom, right and top on the screen, in whole pixels.
    static std::array<int, 4> Edges(std::string_view name) {
        const Object& object = *Scenes::Find(name);
        const Vec2 low = Ui::LocalToScreen(object, AreaOf(object).min);
        const Vec2 high = Ui::LocalToScreen(object, AreaOf(object).max);
        return {RoundToInt(low.x), RoundToInt(low.y), RoundToInt(high.x), RoundToInt(high.y)};
    }
};

}  // namespace tt
