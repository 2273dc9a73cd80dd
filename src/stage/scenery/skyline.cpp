#include "stage/scenery/skyline.h"

#include "engine/render/sorting.h"

namespace tt {

TT_REGISTER(BuildingCountRandomize)
TT_REGISTER(BuildingLenghtRandomize)

namespace {

/// The skyline is only looked at, so it draws from a stream of its own: how it falls must not change how a match plays.
struct SkylineDice {
    Rng rng;
};

Rng& Dice() { return World::Local<SkylineDice>().rng; }

}  // namespace

void BuildingCountRandomize::OnStart() {
    Vec3 cursor;
    for (int i = 0; i < _buildingCount; ++i) {
        cursor.x += static_cast<float>(Dice().Range(10, 25));
        cursor.y = -static_cast<float>(Dice().Range(11, 20));
        Instantiate(_buildingGenerator, Position() + cursor, Owner())->Get<SortingGroup>()->order = Dice().Range(2, 4);
    }
}

void BuildingLenghtRandomize::OnCreate() {
    constexpr float kStepAtAnEnd = 0.96f;
    constexpr float kStepInTheMiddle = 1.96f;

    const auto& [leftEnd, middle, rightEnd] = _buildingOrder;
    Vec3 cursor = Position();
    const auto place = [&](Ref<Object> piece, float step) {
        cursor.x += step;
        Instantiate(piece, cursor, Owner());
    };

    const int pieces = Dice().Range(4, 9);
    place(leftEnd, 0);
    for (int i = 1; i < pieces - 1; ++i) place(middle, i == 1 ? kStepAtAnEnd : kStepInTheMiddle);
    place(rightEnd, kStepAtAnEnd);
}

}  // namespace tt
