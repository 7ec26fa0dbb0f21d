#pragma once

#include "playtest/Session.h"

// What a player's hands do, fed through the same input as the window's. Points are screen pixels with y up.
// Each returns once the game has seen all of it.
namespace sawline::playtest {

void Press(Session& session, Vec2 point);
void Release(Session& session);

void TapAt(Session& session, Vec2 point);
void Drag(Session& session, Vec2 from, Vec2 to, double seconds);
// Keeps a finger on the world, clear of the controls.
void Hold(Session& session, double seconds);

void PressKey(Session& session, std::string_view key);
void Type(Session& session, std::string_view text);

} // namespace sawline::playtest
