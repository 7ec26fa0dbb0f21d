#pragma once

#include "engine/scene/Component.h"

namespace sawline {

class TutorialBase;
class TutorialProvider;

// Appends steps to the provider's list for a player who has been through all the levels once.
class TutorialsInjector : public Component {
public:
    Ref<TutorialProvider> provider;
    std::vector<Ref<TutorialBase>> tutorials;

private:
    void OnCreate() override;
};

} // namespace sawline
