/*
 * Registers CharacterComponent in a file that includes the headers of all the classes it refers
 * to, since its own header only declares their names.
 */
#include "characters/fighters/character_component.h"

#include "characters/fighters/character_base.h"
#include "characters/fighters/character_movement.h"
#include "characters/fighters/character_skill.h"
#include "characters/fighters/presentation/character_fx_self.h"
#include "characters/fighters/presentation/character_world_health_bar_generator.h"
#include "characters/units/armour/stagger_shield.h"
#include "characters/units/character_take_hit.h"
#include "characters/units/unit_base.h"
#include "engine/animation/animator.h"

namespace tt {

TT_REGISTER(CharacterComponent)

}  // namespace tt
