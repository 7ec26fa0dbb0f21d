/*
 * Checks how pieces on the track and in piles are sized, merged, ordered and moved. Make creates a
 * piece of a given capacity; Transfer passes pieces from one node to the next and reads what
 * arrives, which also empties the receiver for the next use in the same test. The small config in
 * the fixture sets the tiers on which the expected numbers rest.
 */
#include "support/Frames.h"
#include "world/TestLevel.h"
#include "world/collectables/CollectableResource.h"
#include "world/collectables/CollectableResourcesAnimator.h"
#include "world/collectables/Pile.h"

#include <gmock/gmock.h>

namespace sawline::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Collectables : public testing::Test {
protected:
    using Item = std::shared_ptr<CollectableResource>;

    Item Make(int capacity, double price, bool isHighlighted = false)
    {
        return CollectableResource::Create(price, nullptr, CollectableResource::ScaleType::Track, isHighlighted,
                                           config.GetClosestTier(capacity), config);
    }

    // Capacities and unit prices, in the order in which they arrive.
    std::vector<std::pair<int, double>> Transfer(const std::vector<Item>& items)
    {
        for (const Item& item : items)
            node.PushCollectableResource(item);
        TrackNode& receiver = *node.NextNode();
        CollectablesTransfer().TransferCollectables(node, receiver);
        std::vector<std::pair<int, double>> arrived;
        while (receiver.CollectableResourcesCount() > 0) {
            const Item item = receiver.PullCollectableResource();
            arrived.emplace_back(item->Tier.Capacity, item->Price);
        }
        return arrived;
    }

    // Pieces hold 1, 2 or 5 at first, and 1, 5 or 10 once eight of them lie on the track.
    CollectableResourcesConfig config{{{{8, {{1}, {10}, {5}}}, {0, {{1}, {2}, {5}}}}}};
    TestLevel level{Clearing({3, 3}, 1)};
    // Refers into level, so it has to be declared after it.
    TrackNode& node = level.Node({2, 3});
    Transform& container = Scenes::Root().AddChild("Container").GetTransform();
};

TEST_F(Collectables, GrowLargerAsTheTrackFills)
{
    node.AddCollectableResources(38, 0, config);
    EXPECT_EQ(config.CollectablesOnTrack(), 0);
    node.AddCollectableResources(38, 3, config); // seven of 5, then one of 2, and with that eighth piece the next pool
    EXPECT_EQ(config.CollectablesOnTrack(), 9);
    EXPECT_EQ(config.CapacityOnTrack(), 38);
    EXPECT_EQ(config.PriceOnTrack(), 114);
    EXPECT_EQ(config.GetMaxTierByCapacity(23)->Capacity, 10);

    // Two pieces of 5 at price 3 leave: 114 - 30 = 84. Seven remain, fewer than eight, so the
    // first pool holds again.
    node.PullCollectableResource();
    node.PullCollectableResource();
    EXPECT_EQ(config.PriceOnTrack(), 84);
    EXPECT_EQ(config.GetMaxTierByCapacity(23)->Capacity, 5);
}

TEST_F(Collectables, MergeWhenTheyChangeNodes)
{
    // A merged piece takes the average unit price, with halves rounded to the even number: 1.5
    // gives 2 here, and 2.5 gives 2 in the next line. The unmerged 5 keeps its 0.25.
    EXPECT_THAT(Transfer({Make(1, 1), Make(1, 2), Make(5, 0.25)}), ElementsAre(Pair(5, 0.25), Pair(2, 2)));
    EXPECT_THAT(Transfer({Make(1, 2), Make(1, 3)}), ElementsAre(Pair(2, 2)));
    EXPECT_THAT(Transfer({Make(2, 1), Make(2, 2), Make(2, 3)}), ElementsAre(Pair(2, 3), Pair(2, 1), Pair(2, 2)));
    EXPECT_THAT(Transfer({Make(1, 0.25), Make(1, 0.75)}), ElementsAre(Pair(2, 0.5))); // not rounded down to nothing

    const std::vector<Item> five{Make(1, 4), Make(1, 4, true), Make(1, 4, true), Make(1, 4), Make(1, 4)};
    EXPECT_THAT(Transfer(five), ElementsAre(Pair(5, 4)));
    // The merged piece is one of the five: the first highlighted one survives, and the other
    // highlighted one goes with the rest.
    for (const Item& item : five)
        EXPECT_EQ(item->IsDestroyed(), item != five[1]);
}

TEST_F(Collectables, FillPilesLayerByLayerAndLeaveInTheirOrder)
{
    CollectableResourcesPile stack(5, 5, 0.12f, container, false);
    Pile queue(5, 5, 0.12f, container, true);
    for (int i = 0; i < 26; ++i) {
        stack.Push(Make(2, i));
        queue.Push(Make(2, i));
    }
    // A layer holds 5 x 5 pieces, so the 26th opens the second. Index 7 is column 2 of row 1;
    // measured to the middle of its slot, x = 2.5 * 0.12 = 0.3 and z = 1.5 * 0.12 = 0.18.
    EXPECT_EQ(stack.FilledLayersCount(), 2);
    EXPECT_LT(glm::distance(stack.GetItemWorldPosition(7), Vec3(0.3f, 0, 0.18f)), 1e-5);
    EXPECT_LT(glm::distance(stack.GetItemWorldPosition(25), Vec3(0.06f, 0.12f, 0.06f)), 1e-5);

    EXPECT_EQ(queue.Pull()->Price, 0);
    EXPECT_EQ(queue.Peek()->Price, 1);
    EXPECT_EQ(stack.Pull()->Price, 25);
    EXPECT_EQ(stack.Peek()->Price, 24);
    EXPECT_EQ(stack.UtilizedCapacity(), 50);
    EXPECT_EQ(stack.Price(), 2 * 300);
}

TEST_F(Collectables, WaitOutTheirDelayAndFollowAMovingPile)
{
    CollectableResourcesAnimator& animator = *CollectableResourcesAnimator::Instance;
    Pile pile(5, 5, 0.12f, container, false);
    const Item item = Make(1, 1, true);
    pile.Push(item);
    animator.JumpToTrackNode(item, node);
    animator.JumpToPile(item, pile, 0, 0.3f); // cuts the first jump short
    const Vec3 onTrack = item->GetWorldPosition();
    EXPECT_EQ(GridGeneric::GetXY(onTrack), node.coords);

    // The jump waits 0.3 s: the piece has not moved at 0.25 s, is under way at 0.65 s and has
    // landed by 0.95 s.
    RunSeconds(0.25);
    EXPECT_EQ(item->GetWorldPosition(), onTrack);
    RunSeconds(0.4);
    EXPECT_TRUE(item->IsAnimating()); // it would be over by now if it were queued twice
    container.SetPosition({4, 1, 4});
    RunSeconds(0.3);
    EXPECT_TRUE(!item->IsAnimating() && item->IsInWagon());
    // The piece now moves with its container, without another jump; its slot lies half a cell,
    // 0.06, from the corner.
    container.SetPosition({6, 1, 4});
    EXPECT_LT(glm::distance(item->GetWorldPosition(), Vec3(6.06f, 1, 4.06f)), 1e-5);
}

} // namespace
} // namespace sawline::test
