#pragma once

#include "progression/attributes/model/TimeLimitationData.h"
#include "progression/attributes/model/TriggerData.h"
#include "progression/attributes/model/UniqueImplementationType.h"
#include "progression/stats/StatModificationData.h"
#include "progression/stats/VisualizationType.h"

#include <vector>

namespace sawline {

// A stat bonus, or an ability with a handler of its own.
enum class ImplementationType { Generalized, Unique };
BOOST_DESCRIBE_ENUM(ImplementationType, Generalized, Unique)

// Whether a stat bonus holds while its item is equipped, or comes when its trigger fires.
enum class StatProcessingType { Static, Dynamic };
BOOST_DESCRIBE_ENUM(StatProcessingType, Static, Dynamic)

// A bonus that an item carries besides its stats.
struct AttributeConfig {
    // The description with this configuration's own numbers, and the capacity note if it has one.
    std::string FormattedDescription() const;

    // Attributes that make tiles break faster also raise the cargo capacity.
    bool IsImpactDamage() const;

    // What kind it is, and so which of its members count.
    bool IsGeneralizedImplementation() const { return ImplementationType == ImplementationType::Generalized; }
    bool IsUniqueImplementation() const { return ImplementationType == ImplementationType::Unique; }
    bool IsDynamicStat() const;
    bool IsDynamicStatOrUniqueImplementation() const { return IsUniqueImplementation() || IsDynamicStat(); }
    bool IsUniqueImplementationWithStatModifier() const;
    bool CanShowStatData() const { return IsGeneralizedImplementation() || IsUniqueImplementationWithStatModifier(); }
    bool CanShowTimeLimitationData() const { return IsTimeLimited && IsDynamicStat(); }
    bool IsDynamicStatWithVisualization() const { return IsDynamicStat() && HasVisualization; }

    // Fills in what follows from the kind, and refuses what could not work.
    void Validate();

    std::string name;        // its key in the AttributeCatalog
    std::string Description; // {0} is the value, {1} the chance and {2} the duration
    sawline::ImplementationType ImplementationType = ImplementationType::Generalized;
    sawline::UniqueImplementationType UniqueImplementationType = UniqueImplementationType::Detonate;
    bool isImpactDamage = false; // of an ability
    sawline::StatProcessingType StatProcessingType = StatProcessingType::Static;
    sawline::StatModificationData StatModificationData;
    sawline::TriggerData TriggerData;
    sawline::TimeLimitationData TimeLimitationData;
    bool IsTimeLimited = false;
    bool HasVisualization = false;
    std::vector<VisualizationType> VisualizationTypes;
};
BOOST_DESCRIBE_STRUCT(AttributeConfig, (),
                      (Description, ImplementationType, UniqueImplementationType, isImpactDamage, StatProcessingType,
                       StatModificationData, TriggerData, TimeLimitationData, IsTimeLimited, HasVisualization,
                       VisualizationTypes))

} // namespace sawline
