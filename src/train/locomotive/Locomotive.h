#pragma once

#include "engine/scene/Singleton.h"
#include "persistence/Receivers.h"
#include "train/riders/TrainHead.h"

namespace sawline {

class GridCreator;
class LocomotiveGlow;
class LocomotiveSmokeController;
class LocomotiveVfx;
class WagonCargo;
class WagonWeapon;
class WagonsController;

// The head of the train: the one rider that moves by itself, and drags its wagons after it. Wagon 0 is the cargo wagon
// and the others are weapon wagons; the scene supplies one of each.
class Locomotive : public SceneSingleton<Locomotive, TrainHead>,
                   public IOrderable,
                   public ICacheInitializationReceiver,
                   public ICacheDeinitializationReceiver {
public:
    static constexpr float minSpeed = 0;
    static constexpr float maxSpeed = 1000;

    Ref<GridCreator> gridCreator;
    Vec2Int startNodeCoords{0}; // the train starts on the first track node from here upwards
    float initialDistance = 0;
    float distanceBetweenWagons = 0.5f;

    // Its looks, for whoever wants to change them.
    Ref<LocomotiveGlow> glow;
    Ref<LocomotiveVfx> vfx;
    Ref<LocomotiveSmokeController> SmokeController;

    // Track units per second.
    float Speed() const { return speed; }
    void SetSpeed(float value);

    WagonCargo& CargoWagon() const;
    WagonWeapon& WeaponWagon(int wagonIndex) const;
    WagonWeapon& FirstWeaponWagon() const { return WeaponWagon(1); } // the same one for the whole level
    std::vector<Ref<WagonWeapon>> WeaponWagons() const;              // front first
    std::vector<int> WeaponWagonLevels() const;
    double GetTotalDamage() const;

    // From the locomotive's middle to the end of the last wagon.
    float LengthWithWagons() const;

    // Makes a weapon wagon the last of the train, without letting it hit anything on the way there.
    void AppendWagon(WagonWeapon& wagon, int level);

    // The grid creator and the wagons controller come earlier in the list of receivers.
    void SetupDependencies(WagonsController& controller);
    void OnInitialize(const Cache* cache) override;
    void OnDeinitialize(Cache& cache) override;

private:
    void OnFrame() override;

    void ApplyMotionUsingSpeed();
    float GetDistanceToWagon(const WagonBase& wagon, int lapLength) const;
    float GapBefore(const WagonBase& wagon) const;

    bool TakeStartNode();
    void PlaceLastWagon();

    Ref<WagonsController> wagonsController;
    float speed = 0;
};

} // namespace sawline
