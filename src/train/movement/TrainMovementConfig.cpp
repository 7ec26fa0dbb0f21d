/*
 * Registers the wagon weight as a remote variable whose values go through SetWagonWeight.
 */
#include "train/movement/TrainMovementConfig.h"

#include "targeting/remote/RemoteVariable.h"

namespace sawline {

void TrainMovementConfig::InitializeKestrixVariable()
{
    const FloatKX weight(defaultWagonWeight, "wagonWeight", SetWagonWeight);
}

} // namespace sawline
