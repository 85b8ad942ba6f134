#pragma once

#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "platform/storage/FileDescriptor.h"

namespace Tessavo::ApplicationUtils {

/// Copies the run's errors into a file of a bounded size, and keeps the previous run's beside it. Lives from its scene
/// to the exit.
/// A log that is a link, or not a plain file, is left alone and nothing is written.
class LoggError final : public Engine::Component {
public:
    static constexpr const char* FILE_NAME = "logError.txt";
    static constexpr const char* FILE_NAME_BACKUP = "logErrorBackup.txt";

    /// Holds the errors of start-up, which come before any scene, for the component to write.
    static void CollectEarlyErrors();

    ~LoggError() override;

private:
    void Awake() override;
    void Start() override;
    void Write(const std::string& lines);
    void KeepNewerHalf();

    std::string folder;  ///< Empty until awake.
    std::optional<Platform::FileDescriptor> writer;
    size_t writtenBytes = 0;
    bool hasFailed = false;
};

}  // namespace Tessavo::ApplicationUtils
