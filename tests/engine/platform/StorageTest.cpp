/*
 * Checks file access inside the data folder and the preferences kept on top of it, including what
 * happens when the disk is full or the saved text is damaged. A newly made Preferences object
 * reads what was saved, so it plays the part of a restarted game.
 */
#include "support/InterceptedFiles.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace sawline::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, KeepBytesAndStayInsideTheDataFolder)
{
    FileSystem& files = Platform::Files();
    // Five bytes that C strings or text mode could cut short or alter: a zero, 0xff and a CR LF
    // pair.
    const std::string bytes("a\0\xff\r\n", 5);
    files.CreateFolder("a/b");
    files.Write("a/one", bytes);
    files.Append("a/one", "!");
    files.Write("a/two", "replaced");
    // The target exists already and is replaced.
    files.Move("a/one", "a/two");

    EXPECT_EQ(files.Read("a/two"), bytes + "!");
    EXPECT_THAT(files.List("a"), ElementsAre("b", "two"));
    // In turn: a file moved away, a folder, an absolute path and one that climbs out of the data
    // folder.
    for (const char* unreadable : {"a/one", "a/b", "/etc/passwd", "a/../../../etc/passwd"})
        EXPECT_THROW(files.Read(unreadable), FileError) << unreadable;

    files.DeleteFolder("a");
    // The file went with its folder, and deleting it again is no error.
    files.DeleteFile("a/two");
    EXPECT_TRUE(files.List("").empty());
}

TEST(Files, NameAFullDisk)
{
    // On Linux, writes to /dev/full fail as if no space were left.
    std::filesystem::create_symlink("/dev/full", Platform::DataFolder() / "save");
    EXPECT_THAT([] { Platform::Files().Write("save", "x"); },
                ThrowsMessage<FileError>(HasSubstr("No space left on device")));
}

TEST(Preferences, ComeBackWithTheirTypesOnlyOnceSaved)
{
    Preferences& preferences = Platform::Prefs();
    preferences.SetInt("int", -7);
    preferences.SetFloat("whole", 2);
    preferences.SetFloat("tenth", 0.1f);
    preferences.SetString("text", "\"ü\"");
    preferences.Save();
    preferences.SetInt("unsaved", 1);

    const Preferences restarted;
    EXPECT_EQ(restarted.GetInt("int"), -7);
    EXPECT_EQ(restarted.GetFloat("whole"), 2);
    EXPECT_EQ(restarted.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(restarted.GetString("text"), "\"ü\"");
    // A whole number set as a float is still no int, so the fallback of 5 comes back.
    EXPECT_EQ(restarted.GetInt("whole", 5), 5);
    EXPECT_FALSE(restarted.HasKey("unsaved"));
}

TEST(Preferences, SurviveAFullDiskAndStartAfreshFromGarbage)
{
    auto& files = Platform::Replace<InterceptedFiles>();
    Platform::Prefs().SetInt("key", 1);
    Platform::Prefs().Save();

    const auto succeed = std::exchange(files.beforeChange, InterceptedFiles::FailAsFullDisk);
    Platform::Prefs().SetInt("key", 2);
    // A failed save is logged and not thrown, and the value 1 saved earlier stays readable.
    Platform::Prefs().Save();
    EXPECT_EQ(Preferences().GetInt("key"), 1);
    EXPECT_EQ(CountLogged("No space left on device"), 1);

    files.beforeChange = succeed;
    // The 2 was kept in memory, so saving again is enough.
    Platform::Prefs().Save();
    EXPECT_EQ(Preferences().GetInt("key"), 2);

    // Empty text, a root that is not an object, and an object cut off before its end.
    for (const char* garbage : {"", "[1]", "{\"key\": 2"}) {
        files.Write("Preferences.json", garbage);
        EXPECT_FALSE(Preferences().HasKey("key")) << garbage;
    }
}

} // namespace
} // namespace sawline::test
