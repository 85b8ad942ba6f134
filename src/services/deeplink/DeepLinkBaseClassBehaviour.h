#pragma once

#include <optional>
#include <vector>

#include "app/preferences/AppPlayerPrefs.h"
#include "engine/scene/Component.h"
#include "services/analytics/AnalyticEvent.h"

/// Takes its look, each time it is enabled, from a value that the install's deep link left in the preferences.
/// A `Variant` has the `value` that chooses it.
template <class Variant>
class DeepLinkBaseClassBehaviour : public Engine::Component {
public:
    std::string key;
    Variant defaultVariant;
    std::vector<Variant> variants;
    /// Report a chosen variant; either may be empty.
    std::shared_ptr<Tessavo::Analytics::AnalyticEvent> analyticEvent;
    std::shared_ptr<Tessavo::Analytics::AnalyticEventStringParam> analyticParamVariantValue;

    void Initialization() {
        SetupDefaultState();
        const auto chosen = CheckAvailableBehaviour();
        if (chosen && analyticParamVariantValue) analyticParamVariantValue->Value = *chosen;
        if (chosen && analyticEvent) analyticEvent->SendEvent();
    }

protected:
    virtual void Apply(const Variant& variant) = 0;

private:
    void OnEnable() override { Initialization(); }
    void SetupDefaultState() { Apply(defaultVariant); }

    std::optional<std::string> CheckAvailableBehaviour() {
        using Tessavo::ApplicationUtils::AppPlayerPrefs;
        if (!AppPlayerPrefs::HasKey(key)) return std::nullopt;
        for (const Variant& variant : variants) {
            if (variant.value != AppPlayerPrefs::GetString(key)) continue;
            Apply(variant);
            return variant.value;
        }
        return std::nullopt;
    }
};
