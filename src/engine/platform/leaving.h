#pragma once

namespace tt::Leaving {

/// Asks for the game to close at the end of this frame, as closing its window does.
void Request();
bool IsRequested();
/// Forgets a request, for a world that plays on after one, as a test's does.
void Forget();

}  // namespace tt::Leaving
