#pragma once

#include "engine/di/Container.h"
#include "platform/analytics/CrashReporter.h"
#include "services/analytics/AnalyticEvent.h"

/// What the buttons of the reporting test scene do.
class TestCrush final : public Engine::Component {
public:
    std::shared_ptr<Tessavo::Analytics::AnalyticEventIntParam> testParam;
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> testEvent;

    void SendEvent() { Send(1); }
    void SendEventMinus() { Send(-1); }
    void Crush() { reporter->TestCrash(); }
    void Exception() { reporter->TestNonFatalError(); }

private:
    void Inject(Engine::Container& container) override { reporter = &container.Get<Platform::ICrashReporter>(); }

    void Send(int step) {
        testParam->Value += step;
        testEvent->SendEvent();
    }

    Platform::ICrashReporter* reporter = nullptr;
};

/// Marks an object in a test scene, and does nothing.
class TestCompression final : public Engine::Component {};
