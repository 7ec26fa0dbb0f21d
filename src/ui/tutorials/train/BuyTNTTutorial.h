#pragma once

#include "engine/assets/Describe.h"
#include "ui/tutorials/hints/ControlHint.h"
#include "ui/tutorials/sequence/TutorialBase.h"

namespace sawline {

class Button;
class Locomotive;
class TNTBuyStation;
class TNTLauncher;
class TutorialPrompt;

// Teaches stopping at the kiosk for a free pack of TNT, and throwing one. A player who keeps driving past is first
// told, and in the end stopped.
class BuyTNTTutorial : public TutorialBase {
public:
    Ref<TutorialPrompt> prompt;
    Ref<PointingHand> getTNTInteractiveHand;
    ControlHint useTNTHint;
    Ref<Button> tntLaunchButton;
    Ref<TNTBuyStation> tntBuyStation;
    Ref<TNTLauncher> tntLauncher;
    Ref<Locomotive> locomotive;

    void Begin() override;
    void Finish() override;

private:
    static constexpr int missesBeforePrompt = 1;
    static constexpr int missesBeforeStop = 5;
    static constexpr float useHandDelay = 0.125f;

    Routine Teach();
    Routine LeadToKiosk() const;
    Routine LeadToThrow();
    bool IsPopUpOpen() const;

    bool isLaunched = false;
};
BOOST_DESCRIBE_STRUCT(BuyTNTTutorial, (TutorialBase),
                      (prompt, getTNTInteractiveHand, useTNTHint, tntLaunchButton, tntBuyStation, tntLauncher,
                       locomotive))

} // namespace sawline
