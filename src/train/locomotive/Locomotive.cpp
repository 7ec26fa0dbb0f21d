/*
 * Drives the train along the track and keeps its wagons spaced behind it. Each frame the
 * locomotive moves by its speed, and then each wagon, front to back, moves by the difference
 * between its actual and its due distance. Wagon 0 is the cargo wagon and the weapon wagons follow
 * from index 1. OnInitialize builds the train from the starting levels, and OnDeinitialize writes
 * the pile and the weapon levels to the cache.
 */
#include "train/locomotive/Locomotive.h"

#include "engine/math/Math.h"
#include "engine/scene/Time.h"
#include "persistence/cache/Cache.h"
#include "train/cargo/WagonCargo.h"
#include "train/wagons/WagonWeapon.h"
#include "train/wagons/WagonsController.h"
#include "world/level/GridCreator.h"
#include "world/track/TrackLookups.h"
#include "world/track/TrackNode.h"

namespace sawline {

namespace {

// Float noise below this does not count as a way to go, or a standing wagon would creep back and forth.
constexpr float spacingTolerance = 0.00005f;

float FloorToThousandths(float distance)
{
    return std::floor(distance * 1000) / 1000;
}

} // namespace

void Locomotive::SetSpeed(float value)
{
    speed = Clamp(value, minSpeed, maxSpeed);
}

WagonCargo& Locomotive::CargoWagon() const
{
    // The checked cast throws if another kind of wagon is in front.
    return dynamic_cast<WagonCargo&>(GetConnectedWagon(0));
}

WagonWeapon& Locomotive::WeaponWagon(int wagonIndex) const
{
    // The cast below is unchecked, so index 0, the cargo wagon, must not get through.
    if (wagonIndex < 1)
        throw std::out_of_range("The weapon wagons begin at index 1");
    return static_cast<WagonWeapon&>(GetConnectedWagon(wagonIndex));
}

std::vector<Ref<WagonWeapon>> Locomotive::WeaponWagons() const
{
    std::vector<Ref<WagonWeapon>> weapons;
    for (int i = 1; i < ConnectedWagonsCount(); ++i)
        weapons.emplace_back(WeaponWagon(i));
    return weapons;
}

std::vector<int> Locomotive::WeaponWagonLevels() const
{
    std::vector<int> levels;
    for (int i = 1; i < ConnectedWagonsCount(); ++i)
        levels.push_back(WeaponWagon(i).Level());
    return levels;
}

double Locomotive::GetTotalDamage() const
{
    double total = 0;
    for (int i = 1; i < ConnectedWagonsCount(); ++i)
        total += WeaponWagon(i).Damage();
    return total;
}

float Locomotive::LengthWithWagons() const
{
    // Measured from the locomotive's centre to the end of the last wagon. With the default config
    // and two wagons that is 0.5 + 2 * (0.5 + 1) = 3.5.
    float total = length * 0.5f;
    for (const Ref<WagonBase>& wagon : wagons)
        total += GapBefore(*wagon) + wagon->CustomLength();
    return total;
}

// The gap shrinks with a wagon that vanishes in a merge, so those behind it close up smoothly.
float Locomotive::GapBefore(const WagonBase& wagon) const
{
    return distanceBetweenWagons * (wagon.CustomLength() / wagon.length);
}

void Locomotive::OnFrame()
{
    if (ActiveNode())
        ApplyMotionUsingSpeed();
}

void Locomotive::ApplyMotionUsingSpeed()
{
    ApplyMotion(FloorToThousandths(Time::Delta() * speed), true);

    // The length of one lap, as a node is 1 long. On a lap of 20, a wagon due at 21.5 and found at
    // 1.6 has -19.9 to go, which the remainder turns into 0.1.
    const int lapLength = Grid().GetUniqueEntrieCount<TrackNode>();
    float due = 0;
    float previousLength = length;
    // By index, because a hit's listeners may change the train.
    for (int i = 0; i < ConnectedWagonsCount(); ++i) {
        WagonBase& wagon = GetConnectedWagon(i);
        // Distances run from centre to centre. With default lengths the first wagon is due at 0.5
        // + 0.5 + 0.5 = 1.5 and the second at 3.
        due += previousLength * 0.5f + GapBefore(wagon) + wagon.CustomLength() * 0.5f;

        // A train may be longer than its loop. Whole laps do not count, so its tail keeps riding and never jumps.
        const float way = std::remainder(GetDistanceToWagon(wagon, lapLength) - due, static_cast<float>(lapLength));
        // Flooring would turn a noise of -0.00002 into a step of -0.001; with the tolerance added
        // it becomes 0.
        wagon.ApplyMotion(FloorToThousandths(way + spacingTolerance), true);
        previousLength = wagon.CustomLength();
    }
}

float Locomotive::GetDistanceToWagon(const WagonBase& wagon, int lapLength) const
{
    // Starts behind the locomotive, so a wagon on the locomotive's own node counts as a whole lap
    // away, which the caller's remainder cancels. Two nodes back, with the locomotive 0.8 into its
    // node and the wagon 0.3 into its own, the distance is 2.5.
    const TrackNode* node = ActiveNode()->PrevNode();
    int nodesBack = 1;
    for (; node && nodesBack < lapLength && node->coords != wagon.ActiveNode()->coords; ++nodesBack)
        node = node->PrevNode();
    return static_cast<float>(nodesBack) * TrackNode::Length + NodeDistance() - wagon.NodeDistance();
}

void Locomotive::AppendWagon(WagonWeapon& wagon, int level)
{
    // Taken before connecting, when the count still equals the index the wagon is about to get.
    wagon.SetIndexInTrainLayout(ConnectedWagonsCount());
    wagon.SetupDependencies(*wagonsController, *this);
    wagon.SetUpgrade(level);
    ConnectWagon(wagon);

    // Placing the wagon moves it along the track from the locomotive's position, and it must not
    // deal damage on the way.
    wagon.isDealingDamage = false;
    PlaceLastWagon();
    wagon.isDealingDamage = true;
}

void Locomotive::PlaceLastWagon()
{
    if (!ActiveNode())
        return;
    WagonBase& wagon = *wagons.back();
    wagon.BaseSetup(*ActiveNode(), NodeDistance());
    // Starts at the locomotive and goes back to the wagon's due centre. For a lone cargo wagon of
    // default length that is 2 - 0.5 = 1.5, the same spacing that ApplyMotionUsingSpeed keeps.
    wagon.ApplyMotion(LengthWithWagons() - wagon.length * 0.5f, false);
}

void Locomotive::SetupDependencies(WagonsController& controller)
{
    wagonsController = controller;
}

void Locomotive::OnInitialize(const Cache* cache)
{
    WagonWeapon& firstWeapon = WeaponWagon(1);
    // Taken out so that the cargo wagon is the last one when PlaceLastWagon runs. It is then
    // reused for the first starting level, and the pool supplies the others.
    DisconnectWagon(firstWeapon);

    if (TakeStartNode())
        PlaceLastWagon();
    for (const int level : wagonsController->StartingLevels()) {
        WagonWeapon& wagon = ConnectedWagonsCount() == 1 ? firstWeapon : WagonsWeaponPool::Instance()->Get();
        AppendWagon(wagon, level);
        wagonsController->ApplyEffectsTo(wagon);
    }
    // Comes after the placement, because restoring a saved load needs the cargo wagon's active
    // node.
    CargoWagon().InitializePile(cache);
}

bool Locomotive::TakeStartNode()
{
    TrackNode* start = FindTrackNodeAlong(gridCreator->Grid(), startNodeCoords, {0, 1});
    // If no track is found the train gets no active node, and OnFrame leaves it standing.
    if (start)
        BaseSetup(*start, initialDistance);
    return start != nullptr;
}

void Locomotive::OnDeinitialize(Cache& cache)
{
    CargoWagon().DeinitializePile(cache);

    // Finishing a merge takes its rear wagon out of the train.
    const std::vector<Ref<WagonWeapon>> weapons = WeaponWagons();
    // Walks a copy of the list, since the train's own may shrink meanwhile.
    for (auto weapon = weapons.rbegin(); weapon != weapons.rend(); ++weapon)
        (*weapon)->FinalyzeTransformation();
    // Read after the merges are finished, so the save holds their results.
    cache.trainState.weaponWagonsState.levels = WeaponWagonLevels();
}

} // namespace sawline
