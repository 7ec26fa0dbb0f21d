/*
 * Starts the remote service, reports the player's cohort and group to analytics from its callback,
 * and logs changes of one variable.
 */
#include "targeting/remote/ExampleKX.h"

#include "engine/platform/Log.h"
#include "targeting/remote/Kestrix.h"
#include "targeting/sdks/Sdks.h"

namespace sawline {

void ExampleKX::OnCreate()
{
    Kestrix::Initialize([] {
        // Read inside the callback, because before the service has answered the cohort may still
        // be "null".
        const KXInfo info = Kestrix::Info();
        Sdks::Shared().analyticsSuite->LogEvent("Kestrix event name", {{"cohort", info.Cohort}, {"group", info.Group}});
    });
}

void ExampleKX::OnDamageChanged(float value)
{
    Log::Message("Value: " + ToText(value));
    Log::Message("OnDamageChanged");
}

} // namespace sawline
