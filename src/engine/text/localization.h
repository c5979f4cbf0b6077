#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/values/culture.h"

namespace quendrix::engine {

class Fields;

/// One entry of assets/terms/languages.yaml.
struct Language {
    void Describe(Fields& fields);

    /// "pt", which is also the name of its folder of terms.
    std::string code;
    /// In English: "Portuguese".
    std::string name;
    /// As its speakers write it.
    std::string ownName;
    /// "pt-BR"
    std::string culture;
};

/// Texts by name: the terms of a language, or the values of parameters.
using TextTable = std::map<std::string, std::string, std::less<>>;

/// The interface's texts in the player's language. Every file under assets/terms/<code>/ is a flat map of terms, in
/// which `{[Name]}` stands for a parameter:
///
///     Popups/Lvl: "Level {[Level]}"
///
/// The first language listed stands in for the terms that another lacks. Texts are in logical order.
class Localization {
public:
    static const std::vector<Language>& Languages();

    /// The stored choice; before there is one, the device's language if it is listed, else the first.
    static const std::string& LanguageCode();
    static const std::string& LanguageName();
    static const Culture& CurrentCulture();
    /// These store the choice and raise both events, even for the current language. An unlisted one is ignored.
    static void SetLanguageCode(std::string_view code);
    static void SetLanguageName(std::string_view name);

    /// The term's text with parameters filled in, from `own` first and then from the shared ones; a parameter without
    /// a value stays as written. A term that no language has gives its own name and a warning.
    static std::string Translate(std::string_view term, const TextTable& own = {});
    /// The same in the current language's capitals.
    static std::string TranslateUpper(std::string_view term) { return CurrentCulture().ToUpper(Translate(term)); }

    /// Sets a parameter for every term. Raises nothing.
    static void SetSharedParameter(const std::string& name, std::string value);

    /// A language was applied.
    static Event<>& Changed();
    /// Texts on show may be out of date: a language was applied, or a holder set a parameter.
    static Event<>& TextsChanged();

    /// One language's own terms.
    static const TextTable& Terms(const std::string& code);
    /// The terms that were asked for in vain since start-up.
    static const std::set<std::string>& MissingTerms();
};

} // namespace quendrix::engine
