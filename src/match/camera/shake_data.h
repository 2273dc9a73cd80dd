#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core.h"

namespace tt {

BOOST_DEFINE_ENUM_CLASS(ShakeDataType, Hitting, Step, Landed, XL, L, M, S)

/// One camera shake. Whoever takes it from a set owns the copy, and may change it before raising it.
class ShakeData {
public:
    float ShakeAmount() const { return _shakeAmount; }
    float ShakeDuration() const { return _shakeDuration; }
    float ShakeFreq() const { return _shakeFreq; }
    const Curve& ShakeCurve() const { return _shakeCurve; }
    float ShakeCurveDuration() const { return _shakeCurve.Duration(); }
    Vec2 ShakeAxisMod() const { return _shakeAxisMod; }
    Vec2 ShakeInitialAxis() const { return _shakeInitialAxis; }
    bool IsPriority() const { return _isPriority; }

    void UpdateShakeAmount(float newShakeAmount) { _shakeAmount = newShakeAmount; }
    void UpdateShakeInitialAxis(Vec2 newInitAxis) { _shakeInitialAxis = newInitAxis; }

private:
    float _shakeAmount = 0;               ///< World units at the peak.
    float _shakeDuration = 0.25f;         ///< Seconds.
    float _shakeFreq = 0.04f;             ///< Seconds between swings.
    Curve _shakeCurve{{{0, 1}, {1, 0}}};  ///< Strength, stretched over the duration.
    Vec2 _shakeAxisMod{1, 1};
    Vec2 _shakeInitialAxis;    ///< The side of the first swing; 0 leaves an axis to chance.
    bool _isPriority = false;  ///< Plays only while the game is paused, as in an ultimate's freeze.

    TT_RECORD(ShakeData, _shakeAmount, _shakeDuration, _shakeFreq, _shakeCurve, _shakeAxisMod, _shakeInitialAxis,
              _isPriority)
};

class BaseShakeData {
public:
    ShakeDataType Type() const { return _type; }
    const ShakeData& Data() const { return _data; }

private:
    ShakeDataType _type = ShakeDataType::Hitting;
    ShakeData _data;

    TT_RECORD(BaseShakeData, _type, _data)
};

class CodedShakeData {
public:
    const std::string& Code() const { return _code; }
    const ShakeData& Data() const { return _data; }

private:
    std::string _code;
    ShakeData _data;

    TT_RECORD(CodedShakeData, _code, _data)
};

/// The standard shakes of a unit.
class ShakeDataSet : public Asset {
public:
    std::optional<ShakeData> GetUsedBaseShakeData(ShakeDataType type) const;

private:
    std::vector<BaseShakeData> _baseShakeDatas;

    TT_DESCRIBE(ShakeDataSet, Asset, _baseShakeDatas)
};

/// Adds shakes that clips and skills ask for by name.
class ShakeDataSetCustom : public ShakeDataSet {
public:
    std::optional<ShakeData> GetCodedShakeData(std::string_view code) const;

private:
    std::vector<CodedShakeData> _codedShakeDatas;

    TT_DESCRIBE(ShakeDataSetCustom, ShakeDataSet, _codedShakeDatas)
};

/// A shake as one camera plays it.
class CameraShakeData {
public:
    explicit CameraShakeData(ShakeData data) : _data(std::move(data)) {}

    const ShakeData& Data() const { return _data; }
    float CurrentShakeAmount() const { return _currentShakeAmount; }
    bool IsShaking() const { return !_data.ShakeCurve().IsEmpty() && _shakeTimer < _data.ShakeDuration(); }
    void Tick(float deltaTime);

private:
    ShakeData _data;
    float _currentShakeAmount = 0;
    float _shakeTimer = 0;
};

}  // namespace tt
