#pragma once

#include "playtest/Session.h"

// Reading and working the interface as a player would: only what can be seen and reached counts.
namespace sawline::playtest {

// Whether a visible text holds these words. "LV.1" is found in "LV.1 Meadow", but not in "LV.12".
bool IsTextVisible(std::string_view words);
// Throws a Failure, which lists what there is, unless they are visible now or within that time.
void Expect(Session& session, std::string_view words, double seconds = 0);

// Touches the control with that object name or visible text. TryTap tells whether a finger could reach one.
bool TryTap(Session& session, std::string_view nameOrText);
void Tap(Session& session, std::string_view nameOrText);

// Takes a game that is starting into its level, accepting the consent window by touch if it asks.
void EnterLevel(Session& session);

// The visible texts on one line, and the names of the controls that can be tapped on the next.
std::string DescribeInterface();

// Where a finger lands on the world. If the interface covers it all, at least where it presses no control.
Vec2 PointOnWorld();

} // namespace sawline::playtest
