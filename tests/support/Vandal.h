#pragma once

#include <nlohmann/json_fwd.hpp>
#include <random>
#include <string>

/// Damages files as a bad disk, a broken download or a careless editor would. The same seed does the same damage.
class Vandal {
public:
    explicit Vandal(unsigned seed) : chance(seed) {}

    /// JSON mostly stays well-formed and a bundle stays a sound archive, so that the damage gets past the first check.
    std::string Damage(const std::string& bytes);

private:
    size_t Below(size_t count) { return chance() % count; }
    std::string DamageBytes(std::string bytes);
    std::string DamageBundle(const std::string& bytes);
    void DamageValues(nlohmann::json& document);
    nlohmann::json OddValue(const nlohmann::json& old);

    std::mt19937 chance;
};
