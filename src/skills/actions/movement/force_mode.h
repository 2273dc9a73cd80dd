/*
 * Sends a push to the body as an impulse or as a force, by mode.
 */
#pragma once

#include "engine/physics/body.h"

namespace tt {

BOOST_DEFINE_ENUM_CLASS(ForceMode2D, Force, Impulse)

inline void Push(Body& body, Vec2 force, ForceMode2D mode) {
    if (mode == ForceMode2D::Impulse) {
        body.AddImpulse(force);
    } else {
        body.AddForce(force);
    }
}

}  // namespace tt
