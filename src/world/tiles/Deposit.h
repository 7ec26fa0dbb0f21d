#pragma once

#include <optional>

namespace sawline {

class IStagedVisual;

// The hit points of something mineable, and the collectable units that they stand for.
class Deposit {
public:
    // The units of the hit points that are already lost count as dropped.
    Deposit(double hp, double maxHp, int collectablesMaxCapacity);

    double Hp() const { return hp; }
    double MaxHp() const { return maxHp; }
    float HealthPercent() const;
    int CollectablesMaxCapacity() const { return collectablesMaxCapacity; }
    float CollectableSpace() const { return 1.0f / static_cast<float>(collectablesMaxCapacity); }

    // Gives the hit points that it really took.
    double TakeDamage(double damage);

    // The units that are owed for the damage so far. Taking them settles the debt.
    int GetCollectablesDropAmount() const;
    int TakeDueCollectables();

    // None when nothing is left. The last stage shows only at full health.
    std::optional<int> RequiredVisualStage(int stagesCount) const;
    void UpdateVisualStage(IStagedVisual& visual);

private:
    double hp;
    double maxHp;
    int collectablesMaxCapacity;
    int droppedCollectablesCount = 0;
    std::optional<int> visualStage;
};

} // namespace sawline
