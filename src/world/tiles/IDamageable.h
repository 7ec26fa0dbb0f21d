#pragma once

#include "engine/math/Vector.h"

#include <span>

namespace sawline {

class TrackNode;
enum class VisualizationType;

// Tiles treat all but Effect alike: that one raises no event on the tiles' bus, so effects cannot set each other off.
enum class DamageType { Default, Crit, Effect, DefaultWithExtra };

// A cell that weapons can hit.
class IDamageable {
public:
    virtual double MaxHp() const = 0;
    virtual double Hp() const = 0;
    virtual bool IsRestrictDamageToFirstWagon() const = 0;

    // Where effects aim: on top of the model.
    virtual Vec3 GetTopPosition() const = 0;
    bool IsUndamaged() const { return Hp() >= MaxHp(); }

    // What drops lands on the sender. True when the cell is destroyed, or already was; unless the caller shares the
    // object, it may be gone then.
    virtual bool SetDamage(TrackNode& sender, double damage, DamageType damageType,
                           std::span<const VisualizationType> visualizationTypes = {}) = 0;

protected:
    ~IDamageable() = default;
};

} // namespace sawline
