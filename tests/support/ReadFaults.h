#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/TempFolder.h"
#include "support/Drive.h"

/// While it lives, the runs of the app that start fail reads of the files in one folder, as a failing disk or a file
/// of another user would: every read of the named files, or only the `at`th read of any file there, counted from 1.
class ReadFaults {
public:
    struct Plan {
        std::filesystem::path folder;
        /// File names; none for every file in the folder and below it.
        std::vector<std::string> files;
        long at = 0;
        int code = EIO;
    };

    explicit ReadFaults(const Plan& plan) {
        std::string names;
        for (const std::string& file : plan.files) names += file + '/';
        Set("LD_PRELOAD", Drive::Program("libread-faults.so"));
        const char* sanitizer = std::getenv("ASAN_OPTIONS");
        if (sanitizer) earlierSanitizerOptions = sanitizer;
        Set("ASAN_OPTIONS", earlierSanitizerOptions + ":verify_asan_link_order=0");
        Set("VELMORA_READ_FAULTS_UNDER", std::filesystem::weakly_canonical(plan.folder));
        if (!names.empty()) Set("VELMORA_READ_FAULTS_OF", names);
        Set("VELMORA_READ_FAULTS_AT", std::to_string(plan.at));
        Set("VELMORA_READ_FAULTS_ERRNO", std::to_string(plan.code));
        Set("VELMORA_READ_FAULTS_REPORT", report.Path() / "struck");
    }
    ~ReadFaults() {
        for (const char* variable : VARIABLES) unsetenv(variable);
        if (!earlierSanitizerOptions.empty()) Set("ASAN_OPTIONS", earlierSanitizerOptions);
    }
    ReadFaults(const ReadFaults&) = delete;

    /// The path of each read that failed, in order.
    std::vector<std::string> Struck() const {
        std::istringstream text(report.Read("struck"));
        std::vector<std::string> paths;
        for (std::string line; std::getline(text, line);) paths.push_back(line);
        return paths;
    }

private:
    static constexpr const char* VARIABLES[] = {"LD_PRELOAD",
                                                "ASAN_OPTIONS",
                                                "VELMORA_READ_FAULTS_UNDER",
                                                "VELMORA_READ_FAULTS_OF",
                                                "VELMORA_READ_FAULTS_AT",
                                                "VELMORA_READ_FAULTS_ERRNO",
                                                "VELMORA_READ_FAULTS_REPORT"};

    static void Set(const char* variable, const std::string& value) { setenv(variable, value.c_str(), 1); }

    TempFolder report;
    std::string earlierSanitizerOptions;
};
