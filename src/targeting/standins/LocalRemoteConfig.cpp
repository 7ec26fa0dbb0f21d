/*
 * Builds a successful reply to a remote-configuration request from the settings, with only the
 * hash taken from the request itself.
 */
#include "targeting/standins/LocalRemoteConfig.h"

#include "core/config/ServicesConfig.h"
#include "targeting/remote/KXRequest.h"

namespace sawline {

HttpResponse AnswerRemoteConfigLocally(const HttpRequest& request)
{
    const StandInSettings& settings = Config<ServicesConfig>().standIns;

    // A float variable takes a number at once only if it is written with a fraction.
    JsonValue::Object variables = settings.variables;
    // Changes the copy, so the settings keep their own values. A whole number such as 3 becomes a
    // double; values that are not numbers stay as they are.
    for (auto& [name, value] : variables)
        if (const std::optional<double> number = value.AsNumber())
            value = *number;

    // The hash is echoed from the request, so the body has to be JSON.
    const JsonValue reply = JsonValue::Object{{"vars", variables},
                                              {KXKeys::hash, JsonValue::Parse(request.body)[KXKeys::hash]},
                                              {KXKeys::cohort, settings.cohort},
                                              {KXKeys::countryCode, settings.countryCode},
                                              {KXKeys::experimentId, settings.experimentId}};
    return {.status = 200, .body = reply.Write()};
}

} // namespace sawline
