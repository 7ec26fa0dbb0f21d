/*
 * Runs the process from start to exit code: it takes the data folder's lock, opens the window and
 * the sound, registers the game and stays in the window loop. A folder that is already locked
 * leads to the notice and a failure code, as does an exception, which is logged.
 */
#include "app/Game.h"
#include "app/NoticeScene.h"
#include "engine/audio/AudioOutput.h"
#include "engine/platform/Application.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowLoop.h"
#include "ui/kit/Theme.h"

#include <algorithm>

int main()
{
    using namespace sawline;
    try {
        // A second game on the same folder would write over the first one's saves. Until the player has read that,
        // a signal still ends this process.
        const std::filesystem::path dataFolder = Platform::UserDataFolder();
        // Stays in scope until the try block ends, so the lock is held for as long as the game
        // runs.
        const std::optional<FolderLock> lock = FolderLock::TryTake(dataFolder);
        if (!lock) {
            const Notice notice = AlreadyRunningNotice();
            std::string line = notice.text;
            std::ranges::replace(line, '\n', ' ');
            Log::Error(line);
            ShowNotice(notice);
            return EXIT_FAILURE;
        }

        Application::CatchQuitSignals();
        Window window = Window::OnDesktop();
        window.backdrop = Config<Theme>().windowBackdrop;
        // Kept in a local so that the output lives through the loop; on the way out it is
        // destroyed before the window.
        const std::unique_ptr<AudioOutput> speakers = AudioOutput::OpenSpeakers();
        Platform::UseDataFolder(dataFolder);
        InstallGame();
        RunInWindow(window);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return EXIT_FAILURE;
    }
}
