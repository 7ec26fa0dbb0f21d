#pragma once

#include "engine/assets/Describe.h"
#include "targeting/analytics/AnalyticsHandler.h"
#include "ui/tutorials/hints/ControlHint.h"
#include "ui/tutorials/sequence/TutorialBase.h"

namespace sawline {

// A step on the way from the level to the first worn item. It skips itself when the player has got there alone.
class InventoryTutorialBase : public TutorialBase {
public:
    ControlHint hint;

    void Begin() final;
    void Finish() override { hint.Hide(); }

protected:
    // Reports the step and ends it.
    void Complete(AnalyticsHandler::TutorialType type) const;

private:
    virtual bool IsAlreadyLearnt() const = 0;
    virtual Routine Teach() = 0;
};
BOOST_DESCRIBE_STRUCT(InventoryTutorialBase, (TutorialBase), (hint))

} // namespace sawline
