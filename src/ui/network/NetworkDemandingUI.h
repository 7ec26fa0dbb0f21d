#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/controls/Button.h"

namespace sawline {

// Greys out and locks controls that need the internet while there is none.
class NetworkDemandingUI : public Component {
public:
    enum class ViewType { ConnectionLoss, ConnectionAvailable, ConnectionUndefined };

    // Their own colours have to be white.
    std::vector<Ref<Graphic>> tintedImages;
    std::vector<Ref<Graphic>> tintedText;
    std::vector<Ref<Button>> deactivatableButtons;

    // Each group is active in its view only.
    std::vector<Ref<SceneObject>> lostConnectionElements;
    std::vector<Ref<SceneObject>> availableConnectionElements;
    std::vector<Ref<SceneObject>> undefinedConnectionElements;

    bool IsConnectionAvailable() const;

    // Replaces the condition that has to hold besides the connection.
    void ExtendAvailabilityCondition(std::function<bool()> condition) { customConditon = std::move(condition); }

    // Unforcing a view that is not the forced one does nothing.
    void ForceView(ViewType type) { forcedView = type; }
    void UnforceView(ViewType type);

    void RefreshActiveView();

private:
    void OnFirstFrame() override { RefreshActiveView(); }
    void OnFrame() override { RefreshActiveView(); }

    void Apply(ViewType view) const;

    std::optional<ViewType> activeView;
    std::optional<ViewType> forcedView;
    std::function<bool()> customConditon;
};

} // namespace sawline
