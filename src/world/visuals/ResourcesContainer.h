#pragma once

#include "engine/scene/Singleton.h"

namespace sawline {

class GridCreator;

// Gives each tile and landmark its visual as the level is laid out, and is the parent of their models.
class ResourcesContainer : public SceneSingleton<ResourcesContainer> {
public:
    Ref<GridCreator> gridCreator;

private:
    void OnCreate() override;
};

} // namespace sawline
