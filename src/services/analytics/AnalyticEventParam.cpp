/*
 * Formats whichever type a parameter holds as text, so the int 3 becomes "3".
 */
#include "services/analytics/AnalyticEventParam.h"

#include <fmt/core.h>

namespace Tessavo::Analytics {

std::string AnalyticEventParam::ToString() const {
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, Boxed());
}

}  // namespace Tessavo::Analytics
