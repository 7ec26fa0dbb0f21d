#pragma once

#include "core/collections/RingQueue.h"

#include <span>

namespace sawline {

class TrackNode;

// A stretch of the loop, from its first node forward to its last.
struct TrackSection {
    TrackNode* firstNode = nullptr;
    TrackNode* lastNode = nullptr;
    TrackNode* trimNode = nullptr; // the furthest node that it has to hold

    // Swallows the section that starts where this one ends.
    void Integrate(const TrackSection& other);
    TrackSection& Trim();
};

// The shortest stretch of a closed loop that holds all the nodes, of which there is at least one.
// The queue is only scratch space.
TrackSection GetTrackSection(std::span<TrackNode* const> nodes, RingQueue<TrackSection>& sections);

} // namespace sawline
