/*
 * Turns the loss of hit points into collectable units and a visual stage. The units already
 * dropped and the last stage are remembered, so that a unit is handed out once and the visual
 * hears only of changes.
 */
#include "world/tiles/Deposit.h"

#include "engine/math/Math.h"
#include "world/tiles/IStagedVisual.h"

namespace sawline {

Deposit::Deposit(double hp, double maxHp, int collectablesMaxCapacity)
    : hp(hp), maxHp(maxHp), collectablesMaxCapacity(collectablesMaxCapacity)
{
    TakeDueCollectables();
}

float Deposit::HealthPercent() const
{
    return static_cast<float>(Clamp(hp / maxHp, 0.0, 1.0));
}

double Deposit::TakeDamage(double damage)
{
    damage = std::min(damage, hp);
    hp -= damage;
    return damage;
}

int Deposit::GetCollectablesDropAmount() const
{
    // With 12 units and 60 of 100 hit points, 7.2 rounds to 7, so 5 are owed if none have dropped
    // yet.
    const int remaining = RoundToInt(HealthPercent() / CollectableSpace());
    return collectablesMaxCapacity - remaining - droppedCollectablesCount;
}

int Deposit::TakeDueCollectables()
{
    const int due = std::max(0, GetCollectablesDropAmount());
    droppedCollectablesCount += due;
    return due;
}

std::optional<int> Deposit::RequiredVisualStage(int stagesCount) const
{
    const float health = HealthPercent();
    if (health <= 0)
        return std::nullopt;
    // With 4 stages, full health gives 3, 0.99 gives 2, and 0.1 gives -1, which is raised to 0.
    return Clamp(FloorToInt(health * static_cast<float>(stagesCount)) - 1, 0, stagesCount - 1);
}

void Deposit::UpdateVisualStage(IStagedVisual& visual)
{
    const std::optional<int> required = RequiredVisualStage(visual.StagesCount());
    if (required == visualStage)
        return;
    visualStage = required;
    if (required)
        visual.SetStage(*required);
    else
        visual.Disable();
}

} // namespace sawline
