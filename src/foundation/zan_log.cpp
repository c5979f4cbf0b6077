#include "foundation/zan_log.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace quendrix::foundation {

std::string ZanLog::ComponentName() const {
    return _componentName.empty() ? "" : fmt::format("[{}] ", _componentName);
}

void ZanLog::Exception(std::string_view log, std::string_view prefix) const {
    if (_debugLevel <= DebugLevels::Exception) {
        engine::Log::Exception(Line(log, prefix));
    }
}

void ZanLog::Error(std::string_view log, std::string_view prefix) const {
    if (_debugLevel <= DebugLevels::Error) {
        engine::Log::Error(Line(log, prefix));
    }
}

std::string ZanLog::Line(std::string_view log, std::string_view prefix) const {
    return fmt::format("{}{}: {}", ComponentName(), prefix.empty() ? "" : fmt::format("[{}]", prefix), log);
}

} // namespace quendrix::foundation
