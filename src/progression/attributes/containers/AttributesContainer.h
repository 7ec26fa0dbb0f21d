/*
 * Counts how many equipped items contribute to each attribute and merges them into one entry per
 * key. AddAttribute and RemoveAttribute get the key from the derived class, then create or erase
 * the entry, or have the derived class stack the numbers in or out, and raise their events last.
 * Amounts are subtracted using the config that is passed in, so a contributor must leave with the
 * same numbers it came with.
 */
#pragma once

#include "engine/math/OrderedMap.h"
#include "engine/scene/Event.h"
#include "progression/attributes/containers/IAttributesContainer.h"
#include "progression/attributes/model/AttributeConfig.h"
#include "progression/attributes/system/AttributesCapacityAdjuster.h"

namespace sawline {

// Keeps one entry for each key. The first contributor gives the entry its description and records; later ones only
// stack onto it.
template<class TKey, class TData>
class AttributesContainer : public IAttributesContainer {
public:
    std::vector<std::string> GetActiveAttributesDescriptions() const override
    {
        std::vector<std::string> texts;
        for (const auto& [key, data] : attributes)
            texts.push_back(data->GetFormattedDescription() +
                            AttributesCapacityAdjuster::ExpandAttributeDescription(*data));
        return texts;
    }

    std::string GetAttributeDescription(const AttributeConfig& config) const override
    {
        // The text shows the entry's stacked numbers in the first contributor's wording, not the
        // numbers of the given config.
        return attributes.at(GetAttributeType(config))->GetFormattedDescription();
    }

    bool ContainsAttribute(const TKey& key) const { return attributes.contains(key); }

    // Null when no equipped item has it.
    TData* TryGetAttribute(const TKey& key) const
    {
        const std::shared_ptr<TData>* data = attributes.Find(key);
        return data ? data->get() : nullptr;
    }

    int GetAttributeContributorsAmount(const AttributeConfig& config) const override
    {
        const TData* data = TryGetAttribute(GetAttributeType(config));
        return data ? data->ContributorsAmount : 0;
    }

    void AddAttribute(const AttributeConfig& config) override
    {
        const TKey key = GetAttributeType(config);
        if (TData* data = TryGetAttribute(key)) {
            ++data->ContributorsAmount;
            TryStackAttributes(*data, config);
        } else {
            // The new entry already holds this contributor's numbers and a count of 1, so stacking
            // here would count them twice.
            attributes[key] = CreateAttributeData(config);
            OnAttributeAdd(config);
        }
        // The entry is up to date before either event is raised. The completion event comes
        // second, for listeners that must follow the handling of the first.
        OnAttributeAdded.Raise(config);
        OnAddedAttributeHandlingCompleted.Raise(config);
    }

    void RemoveAttribute(const AttributeConfig& config) override
    {
        const TKey key = GetAttributeType(config);
        TData* data = TryGetAttribute(key);
        if (!data)
            return;

        // The last contributor is not unstacked, since its entry goes away whole. With additive
        // values 0.1 and 0.2 the entry holds 0.3 and a count of 2; when the 0.1 leaves, 0.2 and a
        // count of 1 remain.
        if (--data->ContributorsAmount > 0) {
            TryUnStackAttributes(*data, config);
        } else {
            // Erasing drops only the container's share of the entry, so another holder of the
            // shared pointer can keep using it. The local pointer must not be used after this.
            attributes.erase(key);
            OnAttributeRemove(config);
        }
        OnAttributeRemoved.Raise(config);
        OnRemovedAttributeHandlingCompleted.Raise(config);
    }

    // Raised for every contributor.
    Event<const AttributeConfig&> OnAttributeAdded;
    Event<const AttributeConfig&> OnAttributeRemoved;
    Event<const AttributeConfig&> OnAddedAttributeHandlingCompleted;
    Event<const AttributeConfig&> OnRemovedAttributeHandlingCompleted;

protected:
    // What the kinds stack alike. The sign is 1 for a contributor that comes and -1 for one that leaves.
    static void Stack(StatModificationData& entry, const AttributeConfig& config, float sign)
    {
        // The entry's own method decides, as set by the first contributor; the method in the given
        // config is not read.
        if (entry.StackMethod == StatStackMethod::Add)
            entry.Value += sign * config.StatModificationData.Value;
    }
    static void Stack(TriggerData& entry, const AttributeConfig& config, float sign)
    {
        // The sum has no cap: two chances of 0.6 make 1.2, which IsChanceWorked treats as certain.
        if (entry.IsProbabilityStacking)
            entry.Probability += sign * config.TriggerData.Probability;
    }

    OrderedMap<TKey, std::shared_ptr<TData>> attributes;

private:
    static std::shared_ptr<TData> CreateAttributeData(const AttributeConfig& config)
    {
        return std::make_shared<TData>(config);
    }

    virtual TKey GetAttributeType(const AttributeConfig& config) const = 0;
    // Called from the second contributor on, when the count has already gone up.
    virtual void TryStackAttributes(TData& data, const AttributeConfig& config) = 0;
    // Called only while a contributor remains, when the count has already gone down.
    virtual void TryUnStackAttributes(TData& data, const AttributeConfig& config) = 0;

    // The first contributor has come, and the last has left.
    virtual void OnAttributeAdd(const AttributeConfig& /*config*/) {}
    virtual void OnAttributeRemove(const AttributeConfig& /*config*/) {}
};

} // namespace sawline
