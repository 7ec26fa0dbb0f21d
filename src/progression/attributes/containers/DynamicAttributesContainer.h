/*
 * Fits the shared container to bonuses that start on a trigger. The base class counts contributors
 * and raises the events, while this class supplies the key, the stacking and a query by trigger
 * and scope.
 */
#pragma once

#include "progression/attributes/containers/AttributesContainer.h"
#include "progression/attributes/containers/DynamicAttributeData.h"

#include <optional>

namespace sawline {

// The bonuses that wait for a trigger.
class DynamicAttributesContainer : public AttributesContainer<DynamicAttributeType, DynamicAttributeData> {
public:
    // An ability is refused even if its config says Dynamic, because IsDynamicStat also requires a
    // generalized implementation.
    bool IsCompatibleAttribute(const AttributeConfig& config) const override { return config.IsDynamicStat(); }

    // The entries that match, oldest first.
    std::vector<std::shared_ptr<DynamicAttributeData>> GetAttributes(TriggerType trigger, ProcessingScopeType scope,
                                                                     std::optional<StatType> statType = {}) const;

private:
    DynamicAttributeType GetAttributeType(const AttributeConfig& config) const override;
    void TryStackAttributes(DynamicAttributeData& data, const AttributeConfig& config) override;
    void TryUnStackAttributes(DynamicAttributeData& data, const AttributeConfig& config) override;
};

} // namespace sawline
