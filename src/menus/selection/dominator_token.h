#pragma once

/// The token, which the player knows as the Aura, lets a person play the Dominators.
namespace tt::DominatorToken {

bool IsHeld();
/// Saves it, and unlocks the Dominators at once.
void Grant();
/// Whether Ridaz has come out from behind its portal.
bool IsPortalOpen();

}  // namespace tt::DominatorToken
