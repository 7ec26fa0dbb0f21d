#include "app/Game.h"

#include "engine/scene/Scenes.h"

namespace sawline {

void InstallGame()
{
    Scenes::Register({{"Boot", [](SceneObject&) {}}});
}

} // namespace sawline
