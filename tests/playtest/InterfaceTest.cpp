/*
 * Checks that script commands reach a button by its object name or by its visible text, and only
 * while it is shown. The fixture puts one click-counting button above the game, and the tests
 * drive it through RunScript on the shared session.
 */
#include "engine/scene/Scenes.h"
#include "playtest/Failure.h"
#include "playtest/Script.h"
#include "ui/kit/Kit.h"

#include <gtest/gtest.h>

namespace sawline::playtest {
namespace {

constexpr int aboveTheGame = 30000;

class PlaytestInterface : public testing::Test {
protected:
    PlaytestInterface()
    {
        button.OnClick.SubscribeForever([this] { ++clicks; });
    }

    // In the middle of the screen, where a finger would otherwise be held.
    static ThemedButton& BuildButton()
    {
        const Layer layer = AddLayer(Scenes::KeptRoot(), "Test", aboveTheGame);
        return AddButton(layer.object, "Ring", Place::Sized({300, 1200}), {.text = "Bell 12"});
    }

    // Members initialize in this order: the session exists before the button is built, and clicks
    // is zero before the constructor subscribes.
    Session session;
    ThemedButton& button = Instantiate(BuildButton);
    int clicks = 0;
};

TEST_F(PlaytestInterface, TapsAndReadsOnlyWhatAPlayerCould)
{
    RunScript(session, "tap Ring\ntap \"Bell 12\"\nexpect Bell\nhold 0.2");
    EXPECT_EQ(clicks, 2);
    // The label reads "Bell 12". Part of it matches only as whole words, so Bell is found and
    // "Bell 1" is not.
    EXPECT_THROW(RunScript(session, "expect \"Bell 1\" 0.1"), Failure);

    button.Object().SetActive(false);
    EXPECT_THROW(RunScript(session, "tap Ring"), Failure);
    EXPECT_THROW(RunScript(session, "expect Bell"), Failure);
}

TEST_F(PlaytestInterface, TheMonkeyFindsControlsAndKeepsToItsTime)
{
    RunScript(session, "monkey 30\ncheck time >= 30\ncheck time < 30.2");
    EXPECT_GT(clicks, 0);
}

} // namespace
} // namespace sawline::playtest
