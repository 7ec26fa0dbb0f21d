#pragma once

#include "engine/assets/JsonValue.h"

namespace sawline {

// A reply of the remote-configuration service. Any member may be missing.
struct KXReceiveData {
    std::optional<JsonValue::Object> Vars;
    std::optional<std::string> Hash; // of the request that it answers
    std::optional<std::string> Cohort;
    std::optional<std::string> Country_code;
    std::optional<std::string> Experiment_id;

    // Members are matched without regard to case. None for a reply that is empty or has another shape.
    static std::optional<KXReceiveData> Parse(std::string_view text);
};

} // namespace sawline
