#pragma once

#include "engine/scene/Routine.h"
#include "targeting/consent/UserConsentContext.h"
#include "targeting/consent/UserConsentSettings.h"

namespace sawline {

// One step of the consent flow. The context outlives every step.
class BaseStep {
public:
    virtual ~BaseStep() = default;

    virtual bool IsStepReadyToDo(const UserConsentContext& /*context*/) const { return true; }
    virtual Routine DoStep(UserConsentContext& context) const = 0;
};

// Starts the consent platform's SDK, and does not wait for it.
class InitStep : public BaseStep {
public:
    Routine DoStep(UserConsentContext& context) const override;
};

// Shows our own window, unless it has been accepted before.
class GdprStep : public BaseStep {
public:
    Routine DoStep(UserConsentContext& context) const override;
};

// Waits for the consent platform, and lets it ask where the law wants that.
class CmpStep : public BaseStep {
public:
    Routine DoStep(UserConsentContext& context) const override;
};

// Reopens the consent platform's screen.
class SettingsCmpStep : public BaseStep {
public:
    Routine DoStep(UserConsentContext& context) const override;
};

// The tracking question, which this platform does not have.
class AttStep : public BaseStep {
public:
    bool IsStepReadyToDo(const UserConsentContext&) const override { return false; }
    Routine DoStep(UserConsentContext&) const override { co_return; }
};

std::unique_ptr<BaseStep> MakeStep(ConsentStepType type);

} // namespace sawline
