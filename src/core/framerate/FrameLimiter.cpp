/*
 * Reads the wanted frame rate from a JSON config and hands it to the application once, when the
 * component is created.
 */
#include "core/framerate/FrameLimiter.h"

#include "engine/assets/Assets.h"
#include "engine/platform/Application.h"

namespace sawline {

namespace {

constexpr int minTargetFrameRate = 20;
constexpr int maxTargetFrameRate = 144;

struct FrameLimiterConfig {
    static constexpr auto file = "config/core/FrameLimiterConfig.json";

    int targetFrameRate = 60;

    // Both limits are themselves allowed. The message spells them out, so it has to change
    // together with the constants.
    void Validate() const
    {
        Require(targetFrameRate >= minTargetFrameRate && targetFrameRate <= maxTargetFrameRate, "targetFrameRate",
                "must be from 20 to 144");
    }
};
BOOST_DESCRIBE_STRUCT(FrameLimiterConfig, (), (targetFrameRate))

} // namespace

void FrameLimiter::OnCreate()
{
    Application::targetFrameRate = Config<FrameLimiterConfig>().targetFrameRate;
}

} // namespace sawline
