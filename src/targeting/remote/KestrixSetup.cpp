#include "targeting/remote/KestrixSetup.h"

#include "engine/assets/Assets.h"
#include "targeting/remote/Kestrix.h"
#include "train/movement/TrainMovementConfig.h"
#include "world/level/LevelBalance.h"

namespace sawline {

void KestrixSetup::OnCreate()
{
    if (isInitialized)
        return;
    TrainMovementConfig::InitializeKestrixVariable();
    miningDifficulty = FloatKX(Config<DifficultyConfig>().miningDifficulty, "mining_difficulty");
    Kestrix::Initialize([] { isInitialized = true; });
}

} // namespace sawline
