#pragma once

#include "engine/scene/Singleton.h"

namespace sawline {

class IVisibilityController {
public:
    virtual void SetEnviromentState(bool isActive) = 0;

protected:
    ~IVisibilityController() = default;
};

// Switches the train's root object.
class TrainVisibilityController : public SceneSingleton<TrainVisibilityController>, public IVisibilityController {
public:
    Ref<SceneObject> train;

    void SetEnviromentState(bool isActive) override { train->SetActive(isActive); }
};

// Puts the whole world away while a full screen covers it, and brings it back.
class EnviromentVisibilityController : public SceneSingleton<EnviromentVisibilityController>,
                                       public IVisibilityController {
public:
    std::vector<Ref<SceneObject>> enviromentContent;

    void SetEnviromentState(bool isActive) override;
};

} // namespace sawline
