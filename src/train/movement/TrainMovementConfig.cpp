#include "train/movement/TrainMovementConfig.h"

#include "targeting/remote/RemoteVariable.h"

namespace sawline {

void TrainMovementConfig::InitializeKestrixVariable()
{
    WagonWeight = FloatKX(defaultWagonWeight, "wagonWeight", SetWagonWeight);
}

} // namespace sawline
