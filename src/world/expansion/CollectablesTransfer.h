#pragma once

#include "core/collections/RingQueue.h"

#include <memory>
#include <vector>

namespace sawline {

class CollectableResource;
class TrackNode;
struct CollectableResourceTierConfig;

// Moves all that lies on one node to another, and merges small pieces into larger ones where they fit exactly.
// It keeps its lists from one transfer to the next.
class CollectablesTransfer {
public:
    void TransferCollectables(TrackNode& sender, TrackNode& receiver);

private:
    using Item = std::shared_ptr<CollectableResource>;

    void MergePending();
    bool TryFormGroup(int capacity);
    void MergeGroup(const CollectableResourceTierConfig& tier);

    RingQueue<Item> pending;
    std::vector<Item> group;
    std::vector<Item> output;
};

} // namespace sawline
