#pragma once

#include <vector>

#include "engine/core.h"

namespace tt {

/// Keeps interface effects below its own object. An effect hides itself when it is done, and is then used again.
class OverlayEffectPool : public Component {
public:
    /// A name that no template has gives the first, and is logged as an error the first time.
    Ref<Object> Generate(std::string_view name);
    bool Has(std::string_view name) const;

    void Check(Problems& problems) const override;

private:
    std::vector<Ref<Object>> objPool;

    std::vector<std::vector<Ref<Object>>> fxPoolingList;  ///< The instances of each template.

    TT_DESCRIBE(OverlayEffectPool, Component, objPool)
};

/// The pool of the objective timer's pop-ups.
class EffectPoolerCanvasUI : public OverlayEffectPool {
public:
    /// The one created last.
    static Ref<EffectPoolerCanvasUI> Instance() { return World::Local<Ref<EffectPoolerCanvasUI>>(); }

protected:
    void OnCreate() override { World::Local<Ref<EffectPoolerCanvasUI>>() = this; }

    TT_DESCRIBE(EffectPoolerCanvasUI, OverlayEffectPool)
};

/// A pool that content calls on.
class EffectPoolerUI : public OverlayEffectPool {
public:
    /// The one created last.
    static Ref<EffectPoolerUI> Instance() { return World::Local<Ref<EffectPoolerUI>>(); }

    void CallFXDirect(std::string_view name) { Generate(name); }

protected:
    void OnCreate() override { World::Local<Ref<EffectPoolerUI>>() = this; }

    TT_DESCRIBE(EffectPoolerUI, OverlayEffectPool, CallFXDirect)
};

}  // namespace tt
