#pragma once

#include "progression/attributes/containers/AttributeData.h"
#include "progression/attributes/containers/AttributesContainer.h"

namespace sawline {

struct StaticAttributeType {
    StatType statType;
    ModificationType modificationType;

    bool operator==(const StaticAttributeType&) const = default;
};

class StaticAttributeData : public AttributeData {
public:
    explicit StaticAttributeData(const AttributeConfig& config);

    std::string GetFormattedDescription() const override;

    sawline::StatModificationData StatModificationData;
};

// The bonuses that hold for as long as their item is equipped.
class StaticAttributesContainer : public AttributesContainer<StaticAttributeType, StaticAttributeData> {
public:
    bool IsCompatibleAttribute(const AttributeConfig& config) const override;
    // None: these show in the stat totals.
    std::vector<std::string> GetActiveAttributesDescriptions() const override { return {}; }

    // The fraction of the stat's base value that they add.
    float GetStatModificationValue(StatType statType) const;

private:
    StaticAttributeType GetAttributeType(const AttributeConfig& config) const override;
    void TryStackAttributes(StaticAttributeData& data, const AttributeConfig& config) override;
    void TryUnStackAttributes(StaticAttributeData& data, const AttributeConfig& config) override;
};

} // namespace sawline
