#pragma once

#include "progression/abilities/UniqueAttributeHandler.h"

namespace sawline {

// With the gold of a sale the station throws a diamond, which pays a share of the income when it lands in the wallet.
class LuckyDiamondAttributeHandler : public UniqueAttributeHandler {
public:
    UniqueImplementationType GetUniqueAbilityType() const override { return UniqueImplementationType::LuckyDiamond; }

private:
    void OnCreate() override;
    void OnDropGold(Transform& orientation, Vec3 position, double income) const;
};

} // namespace sawline
