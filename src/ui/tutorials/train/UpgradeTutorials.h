#pragma once

#include "engine/assets/Describe.h"
#include "targeting/analytics/AnalyticsHandler.h"
#include "ui/tutorials/hints/ControlHint.h"
#include "ui/tutorials/sequence/TutorialBase.h"

namespace sawline {

class UpgradeButton;

// Teaches one upgrade: only its button works, whatever the coins, and only once.
class UpgradeTutorial : public TutorialBase {
public:
    ControlHint hint;
    Ref<UpgradeButton> button;
    std::vector<Ref<UpgradeButton>> lockedButtons;

    void Begin() override;
    void Finish() override;

protected:
    explicit UpgradeTutorial(AnalyticsHandler::TutorialType type) : type(type) {}

private:
    AnalyticsHandler::TutorialType type;
};
BOOST_DESCRIBE_STRUCT(UpgradeTutorial, (TutorialBase), (hint, button, lockedButtons))

class BuyWagonTutorial : public UpgradeTutorial {
public:
    BuyWagonTutorial() : UpgradeTutorial(AnalyticsHandler::TutorialType::BuyWagon) {}
};
BOOST_DESCRIBE_STRUCT(BuyWagonTutorial, (UpgradeTutorial), ())

// The upgrade buttons and the shop come to life at its end.
class MergeWagonsTutorial : public UpgradeTutorial {
public:
    MergeWagonsTutorial() : UpgradeTutorial(AnalyticsHandler::TutorialType::MergeWagons) {}
};
BOOST_DESCRIBE_STRUCT(MergeWagonsTutorial, (UpgradeTutorial), ())

} // namespace sawline
