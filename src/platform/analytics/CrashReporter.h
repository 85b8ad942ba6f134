#pragma once

#include "engine/core/Lifetime.h"
#include "platform/analytics/Journal.h"

namespace Platform {

class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    /// From here on, logged errors and crashes are reported for as long as collection is on.
    virtual void Initialize() = 0;
    virtual void SetCollectionEnabled(bool isEnabled) = 0;

    virtual void TestCrash() = 0;
    virtual void TestNonFatalError() = 0;
};

/// Only one may be initialised at a time, as it takes the process's fatal signals.
class JournalCrashReporter final : public Engine::Tracked, public ICrashReporter {
public:
    JournalCrashReporter(const std::string& folder, EventPoster& poster) : journal(folder, "crashes", poster) {}
    ~JournalCrashReporter() override;

    void Initialize() override;
    void SetCollectionEnabled(bool isEnabled) override;

    void TestCrash() override;
    void TestNonFatalError() override;

private:
    Journal journal;
    bool isInitialized = false;
};

}  // namespace Platform
