/*
 * Moves all pieces from one track node to another and merges small ones into larger tiers on the
 * way. Pieces of the top capacity go straight to the output; the others wait in a queue, from
 * which groups that add up exactly to a tier become one piece. The whole output then teleports to
 * the receiver.
 */
#include "world/expansion/CollectablesTransfer.h"

#include "world/collectables/CollectableResource.h"
#include "world/collectables/CollectableResourcesAnimator.h"
#include "world/track/TrackNode.h"

namespace sawline {

void CollectablesTransfer::TransferCollectables(TrackNode& sender, TrackNode& receiver)
{
    while (sender.CollectableResourcesCount() > 0) {
        Item item = sender.PullCollectableResource();
        if (item->Tier.Capacity == item->Config.MaxTier().Capacity)
            output.push_back(std::move(item));
        else
            pending.Enqueue(std::move(item));
    }
    // MergePending takes the config from the first pending piece, so it needs at least one.
    if (!pending.IsEmpty())
        MergePending();

    for (const Item& item : output) {
        receiver.PushCollectableResource(item);
        CollectableResourcesAnimator::Instance->TeleportToTrackNode(item, receiver);
    }
    // The lists are reused by the next transfer, so each must end up empty.
    output.clear();
}

void CollectablesTransfer::MergePending()
{
    int total = 0;
    for (size_t i = 0; i < pending.Count(); ++i)
        total += pending[i]->Tier.Capacity;

    // Goes from the largest tier down. The total only rules out tiers that are beyond reach;
    // TryFormGroup decides the rest. Each success takes at least one piece out of the queue, so
    // the loop ends.
    for (const CollectableResourceTierConfig& tier : pending[0]->Config.Tiers())
        while (tier.Capacity <= total && TryFormGroup(tier.Capacity))
            MergeGroup(tier);
    while (!pending.IsEmpty())
        output.push_back(pending.Dequeue());
}

// Looks at each pending piece once. A group that falls short goes to the back of the queue.
bool CollectablesTransfer::TryFormGroup(int capacity)
{
    int sum = 0;
    for (size_t left = pending.Count(); left > 0 && sum < capacity; --left) {
        Item item = pending.Dequeue();
        // For a capacity of 10 and pieces 5, 7, 3 and 2, it takes 5, puts 7 back, and takes 3 and
        // 2 to reach 10.
        if (sum + item->Tier.Capacity > capacity) {
            pending.Enqueue(std::move(item));
        } else {
            sum += item->Tier.Capacity;
            group.push_back(std::move(item));
        }
    }
    if (sum == capacity)
        return true;
    for (Item& item : group)
        pending.Enqueue(std::move(item));
    group.clear();
    return false;
}

void CollectablesTransfer::MergeGroup(const CollectableResourceTierConfig& tier)
{
    // IsHighlighted cannot change after creation, so a highlighted piece has to be the one that
    // survives.
    const auto highlighted = std::ranges::find_if(group, [](const Item& item) { return item->IsHighlighted; });
    const Item kept = highlighted != group.end() ? *highlighted : group.front();

    double priceSum = 0;
    for (const Item& item : group) {
        priceSum += item->Price;
        if (item != kept)
            item->Destroy();
    }
    const float meanPrice = static_cast<float>(priceSum) / static_cast<float>(group.size());
    // Whole prices, unless that would make cheap pieces worthless.
    kept->Price = Round(meanPrice) != 0 ? Round(meanPrice) : meanPrice;
    kept->Tier = tier;
    output.push_back(kept);
    group.clear();
}

} // namespace sawline
