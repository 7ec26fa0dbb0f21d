#pragma once

#include "core/config/GameConfig.h"
#include "engine/scene/Component.h"

namespace sawline {

// Keeps the log's active categories equal to the configuration's. Lines logged before it is created are dropped.
class LogSystemConfigSynchronizer : public Component {
public:
    explicit LogSystemConfigSynchronizer(const GameConfig& gameConfig = Config<GameConfig>()) : gameConfig(gameConfig)
    {
    }

private:
    void OnCreate() override
    {
        Sync();
        gameConfig.OnActiveLogCategoriesChanged.Subscribe(*this, &LogSystemConfigSynchronizer::Sync);
    }

    void Sync() { LogSystem::ActiveCategories = gameConfig.ActiveLogCategories; }

    const GameConfig& gameConfig;
};

} // namespace sawline
