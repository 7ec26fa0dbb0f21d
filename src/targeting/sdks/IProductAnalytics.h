#pragma once

#include <string>
#include <string_view>

namespace sawline {

struct ProductAnalyticsConfig {
    std::string apiKey;
    bool crashReporting = false;
    int sessionTimeout = 0; // seconds
    bool locationTracking = false;
    bool logs = false;
    bool dataSendingEnabled = false;
    bool firstActivationAsUpdate = false;
};

// What the game needs of the product-analytics SDK.
class IProductAnalytics {
public:
    virtual ~IProductAnalytics() = default;

    virtual void Activate(const ProductAnalyticsConfig& config) = 0;
    // The body is one JSON object, or empty for a bare event.
    virtual void ReportEvent(std::string_view name, std::string_view body) = 0;
    virtual void SendEventsBuffer() = 0;
};

} // namespace sawline
