#pragma once

namespace sawline {

// Makes the engine this game: registers its scenes and its process-start hooks. Call it before Application::Start.
void InstallGame();

} // namespace sawline
