#include "match/panels/tutorial_pointer.h"

namespace tt {

TT_REGISTER(TutorialPointer)

// The ring keeps the size that its page gives it beside a control drawn at full size, and shrinks with a smaller pad.
void TutorialPointer::OnLateFrame() {
    if (!_control) return;
    const Vec3 controlScale = _control->Scale();
    const Vec3 holderScale = Owner()->Parent() ? Owner()->Parent()->Scale() : Vec3(1);
    Owner()->SetLocalScale(Vec3(controlScale.x / holderScale.x, controlScale.y / holderScale.y, 1));
    Owner()->SetPosition(Vec3(Vec2(_control->Position()), Owner()->Position().z));
}

void TutorialPointer::Check(Problems& problems) const { problems.Require(_control.WasSet(), "needs a control"); }

}  // namespace tt
