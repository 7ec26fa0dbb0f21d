#pragma once

#include "engine/scene/Singleton.h"

namespace sawline {

// The parent of the models of all tiles. It also runs their timed effects, since they are not components.
class ResourcesContainer : public SceneSingleton<ResourcesContainer> {};

} // namespace sawline
