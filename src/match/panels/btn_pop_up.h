#pragma once

#include <functional>

#include "engine/core.h"

namespace tt {

class Button;
class Text;

/// One of a reward pop-up's buttons.
class BtnPopUp : public Component {
public:
    void Set(std::string_view txt, std::function<void()> actions);

private:
    Ref<Text> txtBtn;
    Ref<Button> btn;

    TT_DESCRIBE(BtnPopUp, Component, txtBtn, btn)
};

}  // namespace tt
