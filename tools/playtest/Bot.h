#pragma once

#include "playtest/Session.h"

namespace sawline {
class Control;
}

namespace sawline::playtest {

// The one finger of the player who plays by itself. What it does with it is in AutoplayRules.cpp.
class Bot {
public:
    explicit Bot(Session& session) : session(session) {}

    // Plays until the goal is reached, and tells whether that happened in time.
    bool Play(double seconds, const std::function<bool()>& isGoalReached = [] { return false; });

    // For the rules. The finger stays on the world until it is needed elsewhere; lifting it takes a moment.
    void HoldWorld();
    void LetGo();
    void TapAt(Vec2 point);

    // Taps the control of that name or text, if a finger can reach one and it passes the test.
    bool TryTap(std::string_view nameOrText, const std::function<bool(Control&)>& isWorthIt = {});

    // For how long the interface has covered the world; 0 while it does not.
    double SecondsCovered() const;

    Session& session;

private:
    void Act();

    bool isHolding = false;
    double nextLookTime = 0;
    std::optional<double> coveredSince;
};

// One habit of the bot. It tells whether it has acted, and then no later rule is asked in that turn.
using AutoplayRule = bool (*)(Bot& bot);

// Those that read the interface are asked a few times a second, and those that drive in every frame.
std::span<const AutoplayRule> InterfaceRules();
std::span<const AutoplayRule> DrivingRules();

} // namespace sawline::playtest
