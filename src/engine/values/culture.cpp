/*
 * Looks up number separators, language names, writing direction and letter case in ICU's locale
 * data. A Culture reads its separators once, on construction, by walking from its locale up to the
 * root; the other questions build an ICU locale from the name on each call. The device culture and
 * the current one live in shared application state, where the current one falls back to the
 * device's.
 */
#include "engine/values/culture.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include <unicode/locid.h>
#include <unicode/uloc.h>
#include <unicode/ures.h>

#include "engine/core/state.h"
#include "engine/values/strings.h"

namespace quendrix::engine {
namespace {

constexpr std::string_view kDefaultName = "en-US";

struct Cultures {
    Culture device{kDefaultName};
    // Empty means that the device's culture applies.
    std::optional<Culture> current;
};

icu::Locale LocaleOf(const std::string& name) {
    // Turns "pt-BR" into "pt_BR", the form in which the locale data is named.
    return {ReplaceAll(name, "-", "_").c_str()};
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

using Bundle = std::unique_ptr<UResourceBundle, decltype(&ures_close)>;

Bundle Hold(UResourceBundle* bundle) {
    // ICU returns null when a lookup fails, and unique_ptr does not call its deleter for null.
    return {bundle, &ures_close};
}

std::optional<std::string> StringIn(const UResourceBundle* table, const char* key) {
    // Has a status of its own, so a missing key gives nullopt without spoiling the caller's
    // lookups.
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    const UChar* text = ures_getStringByKey(table, key, &length, &status);
    return U_SUCCESS(status) != 0 ? std::optional(ToUtf8(icu::UnicodeString(text, length))) : std::nullopt;
}

// The symbol that goes with the digits 0 to 9, read from the locale data as the number formatter reads it: from the
// locale itself, else from its parent (the one that the data names, else the name cut short), up to the root. The
// formatter's library would hold more than a megabyte resident for these two symbols.
std::optional<std::string> LatinNumberSymbol(const char* localeId, const char* key) {
    std::string id = localeId;
    // The limit ends the walk even if the parents named by the data form a loop.
    for (int step = 0; step < 16; ++step) {
        UErrorCode status = U_ZERO_ERROR;
        // Opens exactly this locale without ICU's own fallback, since the loop chooses the next
        // parent itself.
        const Bundle locale = Hold(ures_openDirect(nullptr, id.c_str(), &status));
        if (U_SUCCESS(status) != 0) {
            // ICU calls do nothing once the status holds an error, so one check after the three
            // lookups covers them all.
            const Bundle elements = Hold(ures_getByKey(locale.get(), "NumberElements", nullptr, &status));
            const Bundle latin = Hold(ures_getByKey(elements.get(), "latn", nullptr, &status));
            const Bundle symbols = Hold(ures_getByKey(latin.get(), "symbols", nullptr, &status));
            if (U_SUCCESS(status) != 0) {
                if (std::optional<std::string> symbol = StringIn(symbols.get(), key)) {
                    return symbol;
                }
            }
            // Goes before cutting the name, because the two can differ: es_MX names es_419 as its
            // parent, not es.
            if (std::optional<std::string> parent = StringIn(locale.get(), "%%Parent")) {
                id = std::move(*parent);
                continue;
            }
        }
        if (id.empty() || id == "root") {
            return std::nullopt;
        }
        std::array<char, ULOC_FULLNAME_CAPACITY> parent{};
        // A failed open or lookup leaves an error behind, which would make the next call do
        // nothing.
        status = U_ZERO_ERROR;
        uloc_getParent(id.c_str(), parent.data(), static_cast<int32_t>(parent.size()), &status);
        // en_US becomes en, and en becomes an empty name, which is replaced by root as the last
        // stop.
        id = U_SUCCESS(status) != 0 && parent[0] != '\0' ? parent.data() : "root";
    }
    return std::nullopt;
}

} // namespace

Culture::Culture(std::string_view name) : _name(name) {
    // Numbers are always written in the digits 0 to 9, so they need the separators that go with those.
    const icu::Locale locale = LocaleOf(_name);
    // A symbol that is not found keeps the invariant default. For "de-DE" the result is "," for
    // decimals and "." for groups.
    _decimalSeparator = LatinNumberSymbol(locale.getName(), "decimal").value_or(_decimalSeparator);
    _groupSeparator = LatinNumberSymbol(locale.getName(), "group").value_or(_groupSeparator);
}

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

Culture Culture::FromEnvironment() {
    // The first variable that is set and not empty decides, in the order of precedence that POSIX
    // gives them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            // Cuts off the encoding and modifier: "de_DE.UTF-8" becomes "de_DE" and then "de-DE",
            // while "C.UTF-8" becomes "C" and gives the default.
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
    // The reference points at whichever culture applies now. One fetched before the first
    // SetCurrent goes on showing the device's culture.
    return cultures.current ? *cultures.current : cultures.device;
}

void Culture::SetCurrent(Culture culture) {
    // From here on, changes to the device's culture no longer show in Current.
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
    // The locale matters: Turkish turns "i" into a dotted capital. The length may change too, as
    // "ß" becomes "SS".
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toUpper(LocaleOf(_name)));
}

std::string Culture::ToLower(std::string_view text) const {
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toLower(LocaleOf(_name)));
}

} // namespace quendrix::engine
