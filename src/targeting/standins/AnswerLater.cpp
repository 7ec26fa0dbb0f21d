#include "targeting/standins/AnswerLater.h"

#include "core/helpers/Delays.h"
#include "core/scenes/OnDemand.h"

namespace sawline {

namespace {

class StandInHost : public KeptSingleton<StandInHost> {};

} // namespace

void AnswerLater(std::function<void()> answer)
{
    CallWithDelay(OnDemand<StandInHost>("StandIns"), 0, std::move(answer));
}

} // namespace sawline
