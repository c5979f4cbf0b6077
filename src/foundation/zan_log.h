#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace quendrix::foundation {

enum class DebugLevels { None = 0, Debug = 5, Info = 10, Warning = 20, Exception = 30, Error = 40, Special = 50 };

/// A component's logger. Its lines read "[Component] [prefix]: text", and it never throws.
class ZanLog {
public:
    /// Messages below `debugLevel` are dropped.
    ZanLog(std::string componentName, DebugLevels debugLevel)
        : _debugLevel(debugLevel), _componentName(std::move(componentName)) {}

    DebugLevels DebugLevel() const { return _debugLevel; }
    /// As it starts a line: "[name] ", or nothing for an empty name.
    std::string ComponentName() const;
    void SetComponentName(std::string name) { _componentName = std::move(name); }

    void Exception(std::string_view log, std::string_view prefix = {}) const;
    void Error(std::string_view log, std::string_view prefix = {}) const;

private:
    std::string Line(std::string_view log, std::string_view prefix) const;

    DebugLevels _debugLevel;
    std::string _componentName;
};

} // namespace quendrix::foundation
