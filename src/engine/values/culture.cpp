#include "engine/values/culture.h"

#include <cstdlib>
#include <cstring>
#include <optional>

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include "engine/core/state.h"
#include "engine/values/strings.h"

namespace quendrix::engine {
namespace {

constexpr std::string_view kDefaultName = "en-US";

struct Cultures {
    Culture device{kDefaultName};
    std::optional<Culture> current;
};

icu::Locale LocaleOf(const std::string& name) {
    return {ReplaceAll(name, "-", "_").c_str()};
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

} // namespace

Culture::Culture(std::string_view name) : _name(name) {
    // Numbers are always written in the digits 0 to 9, so they need the separators that go with those.
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = LocaleOf(_name);
    locale.setKeywordValue("numbers", "latn", status);
    const icu::DecimalFormatSymbols symbols(locale, status);
    if (U_SUCCESS(status) != 0) {
        _decimalSeparator = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
        _groupSeparator = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
    }
}

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

Culture Culture::FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            const std::string name(value, std::strcspn(value, ".@"));
            return Culture(name == "C" || name == "POSIX" ? kDefaultName : ReplaceAll(name, "_", "-"));
        }
    }
    return Culture(kDefaultName);
}

const Culture& Culture::Device() {
    return State<Cultures>().device;
}

void Culture::SetDevice(Culture culture) {
    State<Cultures>().device = std::move(culture);
}

const Culture& Culture::Current() {
    const Cultures& cultures = State<Cultures>();
    return cultures.current ? *cultures.current : cultures.device;
}

void Culture::SetCurrent(Culture culture) {
    State<Cultures>().current = std::move(culture);
}

std::string Culture::EnglishName() const {
    icu::UnicodeString name;
    return ToUtf8(LocaleOf(_name).getDisplayName(icu::Locale::getEnglish(), name));
}

std::string Culture::EnglishLanguageName() const {
    icu::UnicodeString name;
    return ToUtf8(LocaleOf(_name).getDisplayLanguage(icu::Locale::getEnglish(), name));
}

bool Culture::IsRightToLeft() const {
    return LocaleOf(_name).isRightToLeft() != 0;
}

std::string Culture::ToUpper(std::string_view text) const {
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toUpper(LocaleOf(_name)));
}

std::string Culture::ToLower(std::string_view text) const {
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toLower(LocaleOf(_name)));
}

} // namespace quendrix::engine
