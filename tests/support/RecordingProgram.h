#pragma once

#include <sstream>
#include <vector>

#include "fixtures/TempFolder.h"

/// A program that does nothing but note its arguments, to stand in for the opener or the scheduler.
class RecordingProgram {
public:
    explicit RecordingProgram(const std::string& name = "program")
        : path(folder.Write(name, "#!/bin/sh\nIFS='|'\nprintf '%s\\n' \"$*\" >> \"${0%/*}/calls\"\n")) {
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }

    std::string Path() const { return path; }

    /// One per run, with '|' between the arguments.
    std::vector<std::string> Calls() const {
        std::istringstream lines(folder.Read("calls"));
        std::vector<std::string> calls;
        for (std::string line; std::getline(lines, line);) calls.push_back(line);
        return calls;
    }

private:
    TempFolder folder;
    std::filesystem::path path;
};
