#pragma once

#include <string>

namespace sawline {

// One entry of an attributes container: an attribute as all the equipped items that have it make it together.
class AttributeData {
public:
    explicit AttributeData(std::string description) : description(std::move(description)) {}
    virtual ~AttributeData() = default;

    virtual std::string GetFormattedDescription() const = 0;
    // Whether each contributor also raises the cargo capacity.
    virtual bool IsImpactDamage() const { return false; }

    const std::string description;
    int ContributorsAmount = 1;
};

} // namespace sawline
