#pragma once

#include <string>
#include <vector>

namespace sawline {

struct AttributeConfig;

// Holds the active attributes of one kind.
class IAttributesContainer {
public:
    virtual ~IAttributesContainer() = default;

    // One text for each entry, with its capacity note.
    virtual std::vector<std::string> GetActiveAttributesDescriptions() const = 0;
    // Throws for an attribute that has no entry.
    virtual std::string GetAttributeDescription(const AttributeConfig& config) const = 0;

    virtual bool IsCompatibleAttribute(const AttributeConfig& config) const = 0;
    virtual int GetAttributeContributorsAmount(const AttributeConfig& config) const = 0;

    // Removing what has no entry does nothing.
    virtual void AddAttribute(const AttributeConfig& config) = 0;
    virtual void RemoveAttribute(const AttributeConfig& config) = 0;
};

} // namespace sawline
