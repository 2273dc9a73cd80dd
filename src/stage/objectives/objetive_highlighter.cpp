/*
 * Waits for the winning or losing judge to name the unit whose fall decides the match, and passes
 * that unit to its highlighter. Listeners follow the enabled state, so switching the component off
 * and on doesn't stack them.
 */
#include "stage/objectives/objetive_highlighter.h"

#include "characters/fighters/presentation/character_highlighter.h"
#include "stage/objectives/lose_objective.h"
#include "stage/objectives/win_objective.h"

namespace tt {

TT_REGISTER(ObjetiveHighlighter)

void ObjetiveHighlighter::OnEnable() {
    if (_winObjective) _winObjective->UnitBasedObjectiveCleared.Add(this, &ObjetiveHighlighter::Highlight);
    if (_loseObjective) _loseObjective->UnitBasedObjectiveCleared.Add(this, &ObjetiveHighlighter::Highlight);
}

void ObjetiveHighlighter::OnDisable() {
    if (_winObjective) _winObjective->UnitBasedObjectiveCleared.RemoveAllOf(this);
    if (_loseObjective) _loseObjective->UnitBasedObjectiveCleared.RemoveAllOf(this);
}

void ObjetiveHighlighter::Highlight(Ref<Object> unit) {
    // A unit without a CharacterHighlighter is passed over.
    if (const Ref<CharacterHighlighter> highlighter = unit->Get<CharacterHighlighter>()) highlighter->CharacterDead();
}

}  // namespace tt
