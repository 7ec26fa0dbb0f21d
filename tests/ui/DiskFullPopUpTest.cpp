/*
 * Fails writes through a replaced file system and checks that the pop-up opens for a full disk but
 * not for another error, and that a tap closes it.
 */
#include "ui/popups/DiskFullPopUp.h"
#include "engine/canvas/Canvas.h"
#include "persistence/wallet/Inventory.h"
#include "playtest/Interface.h"
#include "playtest/Script.h"
#include "support/InterceptedFiles.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

TEST(DiskFullPopUp, OpensAtFullSizeWhenASaveFailsAndClosesByTouch)
{
    // Replaced before the session starts, so that the session's own files go through it.
    auto& files = Platform::Replace<test::InterceptedFiles>();
    playtest::Session session({.fps = 5}); // each frame is longer than the whole animation
    playtest::EnterLevel(session);
    const DiskFullPopUp& popup = *DiskFullPopUp::Instance;

    files.beforeChange = [](const FileSystem::Path&) { throw FileError("Permission denied"); };
    Inventory::Shared().gems.SetValue(1);
    EXPECT_FALSE(popup.canvas->IsEnabled());

    files.beforeChange = test::InterceptedFiles::FailAsFullDisk;
    playtest::RunScript(session, "background\nforeground\nwait 1\nexpect \"Storage full\"");
    EXPECT_EQ(popup.window->LocalScale(), Vec3(1));

    // Writes go through again, so that no new failure reopens the pop-up after the tap.
    files.beforeChange = [](const FileSystem::Path&) {};
    playtest::RunScript(session, "tap DismissDiskFull\nwait 1");
    EXPECT_FALSE(popup.canvas->IsEnabled());
}

} // namespace
} // namespace sawline
