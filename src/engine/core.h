#pragma once

// What every component needs. Physics, animation, drawing, interface, sound and storage are included where used.

#include "engine/base/enum.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/base/shared.h"
#include "engine/content/content.h"
#include "engine/content/register.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/math.h"
#include "engine/math/random.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
