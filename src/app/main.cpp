#include "app/Game.h"
#include "engine/audio/AudioOutput.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowLoop.h"
#include "ui/kit/Theme.h"

int main()
{
    using namespace sawline;
    try {
        Application::CatchQuitSignals();
        Window window = Window::OnDesktop();
        window.backdrop = Config<Theme>().windowBackdrop;
        const std::unique_ptr<AudioOutput> speakers = AudioOutput::OpenSpeakers();
        Platform::UseDataFolder(Platform::UserDataFolder());
        InstallGame();
        RunInWindow(window);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return EXIT_FAILURE;
    }
}
