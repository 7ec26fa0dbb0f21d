#pragma once

#include "engine/assets/JsonValue.h"

// Each of these boots a game and so needs a process of its own. They return their figures as members of an object.
namespace sawline::bench {

// The program that links these counts its heap allocations here.
inline thread_local size_t allocationCount = 0;

// A square field of that side, half mined, with the longest train under nitro and 5,000 collectables on the track.
// Nothing is drawn: frameMedianMs, frameP99Ms, allocationsPerFrame, saveMs, memoryMb.
JsonValue MeasureHeavyField(int side);

// The bot plays the level, and a frame is drawn every few seconds: triangles, drawCalls, drawMedianMs.
JsonValue MeasureDrawing(int level);

// Thirty level changes in the order of play: levelChangeMs (the slowest), memoryGrowth.
JsonValue MeasureLevelChanges();

// A player who owns 500 items opens the inventory and scrolls its grid, every frame drawn: inventoryOpenMs (from
// the tap to the first picture), inventoryScrollMs (the median frame).
JsonValue MeasureRichInventory();

// A second process on a folder where consent has been given: startMs.
JsonValue MeasureStart();

} // namespace sawline::bench
