/*
 * Looks shakes up by type or code, handing out a copy of the first match or nullopt, and moves a
 * playing shake along its strength curve.
 */
#include "match/camera/shake_data.h"

namespace tt {

TT_REGISTER(ShakeDataSet)
TT_REGISTER(ShakeDataSetCustom)

std::optional<ShakeData> ShakeDataSet::GetUsedBaseShakeData(ShakeDataType type) const {
    const auto entry = std::ranges::find(_baseShakeDatas, type, &BaseShakeData::Type);
    return entry == _baseShakeDatas.end() ? std::nullopt : std::optional(entry->Data());
}

std::optional<ShakeData> ShakeDataSetCustom::GetCodedShakeData(std::string_view code) const {
    const auto entry = std::ranges::find(_codedShakeDatas, code, &CodedShakeData::Code);
    return entry == _codedShakeDatas.end() ? std::nullopt : std::optional(entry->Data());
}

void CameraShakeData::Tick(float deltaTime) {
    _shakeTimer += deltaTime;
    if (_data.ShakeDuration() <= 0) return;
    // Progress is the share of the duration that has passed, stretched to the curve's own length:
    // 0.1 s of 0.25 s reads the curve at 40%.
    const float progress = Clamp01(_shakeTimer / _data.ShakeDuration());
    _currentShakeAmount = _data.ShakeAmount() * _data.ShakeCurve().Evaluate(progress * _data.ShakeCurveDuration());
}

}  // namespace tt
