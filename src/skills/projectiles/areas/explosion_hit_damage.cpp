/*
 * Sweeps the hit box on every frame while the blast lasts, and keeps what it struck in a list that
 * is emptied on enabling.
 */
#include "skills/projectiles/areas/explosion_hit_damage.h"

#include "core/targeting/hit_box.h"
#include "skills/hit_sweeps.h"

namespace tt {

TT_REGISTER(Explosion_HitDamage)

void Explosion_HitDamage::Check(Problems& problems) const {
    problems.Require(static_cast<bool>(explosionHitBox), "needs an `explosionHitBox`");
}

void Explosion_HitDamage::OnEnable() {
    explosionTimeLeft = explosionDuration;
    enemiesHitted.clear();
}

void Explosion_HitDamage::OnFrame() {
    if (explosionTimeLeft <= 0) return;
    // Even a frame longer than the blast gets one sweep; 0.1 seconds at 0.04 a frame gives three.
    explosionTimeLeft -= Time::Delta();
    Explode();
}

void Explosion_HitDamage::Explode() {
    const SkillDirection push =
        forceType == HitForceType::Radial ? SkillDirection::blastHorinzontal : SkillDirection::forward;
    // Ends when the call returns nothing; each find joins the list that the next call receives.
    while (const Ref<Object> struck = SkillBlast::Skill(enemiesHitted, push, explosionHit.hitSource, explosionHitBox,
                                                        explosionHit, layermaskHit)) {
        enemiesHitted.push_back(struck);
    }
}

}  // namespace tt
