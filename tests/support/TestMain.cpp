#include "engine/assets/Assets.h"
#include "engine/assets/DataFolders.h"
#include "engine/platform/Platform.h"
#include "support/LogWatch.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

// Tests share the engine's process-wide state, so run them through CTest, which starts one process for each.
int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const sawline::test::TemporaryFolder dataFolder;
    sawline::Platform::UseDataFolder(dataFolder.path);
    sawline::Assets::DataFolders().push_back(sawline::Assets::ProgramFolder() / "test-data");
    sawline::test::WatchLog();
    const int status = RUN_ALL_TESTS();
    sawline::test::CheckExpectedExceptions();

    // The scene is left standing: its handlers may refer to locals of the test that built it.
    return status != 0 || testing::UnitTest::GetInstance()->Failed();
}
