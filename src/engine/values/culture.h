#pragma once

#include <string>
#include <string_view>

namespace quendrix::engine {

/// How a language and region write numbers and change letter case. The process locale is never touched.
class Culture {
public:
    /// The invariant culture: "1,234.5", no name.
    Culture() = default;
    /// From a name such as "en-US" or "tr". Making one is slow: keep it.
    explicit Culture(std::string_view name);

    static const Culture& Invariant();
    /// The culture that LC_ALL, LC_MESSAGES or LANG names; "en-US" when none does.
    static Culture FromEnvironment();

    /// The user's own culture: "en-US" until the application sets it.
    static const Culture& Device();
    static void SetDevice(Culture culture);
    /// The device's culture until another is set.
    static const Culture& Current();
    static void SetCurrent(Culture culture);

    /// "pt-BR"
    const std::string& Name() const { return _name; }
    /// "pt"
    std::string LanguageCode() const { return _name.substr(0, _name.find('-')); }
    /// "Portuguese (Brazil)"
    std::string EnglishName() const;
    /// "Portuguese"
    std::string EnglishLanguageName() const;
    bool IsRightToLeft() const;

    const std::string& DecimalSeparator() const { return _decimalSeparator; }
    const std::string& GroupSeparator() const { return _groupSeparator; }

    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;

    bool operator==(const Culture&) const = default;

private:
    std::string _name;
    std::string _decimalSeparator = ".";
    std::string _groupSeparator = ",";
};

} // namespace quendrix::engine
