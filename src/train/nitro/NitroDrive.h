#pragma once

#include "train/Train.h"

namespace sawline {

// What nitro does to the train: it races by itself, sells as it passes the station, and looks and sounds the part.
void EngageNitro(const Train& train);
void DisengageNitro(const Train& train);

} // namespace sawline
