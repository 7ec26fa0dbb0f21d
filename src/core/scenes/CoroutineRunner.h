#pragma once

#include "engine/scene/Singleton.h"

namespace sawline {

// A host for routines that have no component of their own and should end with the scene.
class CoroutineRunner : public SceneSingleton<CoroutineRunner> {};

} // namespace sawline
