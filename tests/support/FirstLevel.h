#pragma once

#include "persistence/wallet/Inventory.h"
#include "playtest/Script.h"
#include "playtest/Session.h"

#include <gtest/gtest.h>

namespace sawline::test {

// The real game, a moment into its first level and with no tutorial in the way.
class FirstLevel : public testing::Test {
protected:
    FirstLevel() { Play("autoplay-to 1 30\nwait 1"); }

    void Play(const std::string& script) { playtest::RunScript(session, script); }

    void WatchAd() { Play("expect \"Reward earned!\" 10\ntap CloseAd\nwait 0.1"); }

    playtest::Session session{{.fps = 30}};
    Inventory& wallet = Inventory::Shared();
};

} // namespace sawline::test
