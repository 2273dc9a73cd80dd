#include "data/saves/save_warning.h"
#include "engine/render/screen.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"
#include "journey/sight.h"
#include "support/match_test.h"

namespace tt {
namespace {

/// Where an object's rectangle lies on the screen, in pixels. A touch area without a rectangle of its own fills its
/// parent's.
Bounds OnScreen(const Object& shown) {
    const Object* placed = &shown;
    while (!placed->Get<Rect>() && placed->Parent()) placed = placed->Parent().TryGet();
    const Object& object = *placed;
    const Bounds area = object.Get<Rect>()->Area();
    Bounds box = Bounds::Nothing();
    for (const Vec2& corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
        box.Include(Ui::LocalToScreen(object, corner));
    }
    return box;
}

class SaveWarningLayoutTest : public MatchTest {
protected:
    SaveWarningLayoutTest() {
        AddContent("scenes/building_arena", "children: {Nothing: {}}");
        Scenes::Load("Menu");
        Run(1.5f);
    }
};

// The banner and the notice come up over the main menu at launch and stay for seconds: at every shape of window they
// must leave each of its buttons in plain sight.
TEST_F(SaveWarningLayoutTest, TheBannerAndTheNoticeCoverNoButtonOfTheMainMenu) {
    const Ref<SaveWarning> warning = SaveWarning::Instance();
    ASSERT_TRUE(warning);
    for (const char* strip : {"Banner", "Notice"}) {
        const Ref<Object> shown = warning->Owner()->FindChild(strip);
        ASSERT_TRUE(shown) << strip;
        shown->SetActive(true);
        for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2520, 1080}}) {
            Screen::Resize(width, height);
            Run(0.2f);
            const Bounds band = OnScreen(*shown->FindChild("Strip"));
            const auto controls = journey::TappableControls();
            ASSERT_GE(controls.size(), 5u);
            for (const journey::Sighting& control : controls) {
                EXPECT_FALSE(band.Overlaps(OnScreen(*control.object)))
                    << strip << " covers " << control.object->Name() << " at " << width << "x" << height;
            }
        }
        shown->SetActive(false);
    }
}

}  // namespace
}  // namespace tt
