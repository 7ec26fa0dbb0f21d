#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Event.h"

#include <boost/describe/class.hpp>

namespace sawline {

class BaseTrackUser;

// How long a fire lasts and what it does.
struct BurningData {
    float Duration = 1;
    int DamageCallsCount = 1;
    double TotalDamage = 0;

    void Setup(double totalDamage) { TotalDamage = totalDamage; }
};
BOOST_DESCRIBE_STRUCT(BurningData, (), (Duration, DamageCallsCount))

// A cell that can be set on fire.
class IBurnable {
public:
    virtual double Hp() const = 0;
    virtual Vec3 GetPosition() const = 0;

    // Does nothing while a fire burns. The fire's hits come from the locomotive's node, and it ends with the
    // locomotive.
    virtual void Burn(BaseTrackUser& locomotive, const BurningData& burningData) = 0;

    Event<IBurnable&> OnBurnFinished;

protected:
    ~IBurnable() = default;
};

} // namespace sawline
