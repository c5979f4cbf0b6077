/*
 * Holds the current language and the texts of the interface. Translate looks a term up in the
 * current language and then in the first listed one, and fills in its parameters. Each language's
 * terms are loaded when first needed and then kept in the Catalogue, beside the shared parameters
 * and the events. Both setters go through Apply, which replaces the Choice, stores the code and
 * raises the events.
 */
#include "engine/text/localization.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "engine/values/strings.h"

namespace quendrix::engine {
namespace {

constexpr std::string_view kLanguageKey = "language";
constexpr std::string_view kParameterOpen = "{[";
constexpr std::string_view kParameterClose = "]}";

struct Catalogue {
    std::map<std::string, TextTable> termsByLanguage;
    TextTable sharedParameters;
    std::set<std::string> missingTerms;
    Event<> changed;
    Event<> textsChanged;
};

// The member pointer lets one search serve both codes and names. Null when nothing matches; case
// does not matter, so "PT" finds "pt".
const Language* FindLanguage(std::string Language::*member, std::string_view text) {
    const std::vector<Language>& languages = Localization::Languages();
    const auto found =
        std::ranges::find_if(languages, [&](const Language& each) { return EqualsIgnoreCase(each.*member, text); });
    return found != languages.end() ? &*found : nullptr;
}

const Language& FirstChoice() {
    // A stored code that is not listed is passed over, and the device's language is tried next.
    for (const std::string& code : {Preferences::Plain().GetString(kLanguageKey), Culture::Device().LanguageCode()}) {
        if (const Language* language = FindLanguage(&Language::code, code)) {
            return *language;
        }
    }
    // Throws when the list of languages is empty.
    return Localization::Languages().at(0);
}

/// Apart from the catalogue, so that subscribing to an event does not already fix the language.
struct Choice {
    // Members are initialized in order of declaration, so `language` must stay above `culture`,
    // which reads it.
    const Language* language = &FirstChoice();
    Culture culture{language->culture};
};

// Null stands for an unlisted language and changes nothing.
void Apply(const Language* language) {
    if (language == nullptr) {
        return;
    }
    // The choice is replaced before the events are raised, so that a handler that translates
    // already gets the new language. TextsChanged goes out before Changed.
    State<Choice>() = {language, Culture(language->culture)};
    Preferences::Plain().SetString(kLanguageKey, language->code);
    Localization::TextsChanged().Raise();
    Localization::Changed().Raise();
}

TextTable LoadTerms(const std::string& code) {
    TextTable terms;
    for (const std::string& file : Assets::List("terms/" + code)) {
        for (const Field& term : Field{&Assets::Data(file)}.Members()) {
            // `emplace` keeps the entry that is there, so the file listed first wins and the later
            // one only causes a warning.
            if (!terms.emplace(term.Key(), term.Text()).second) {
                Log::Warning(fmt::format("{}:{}: another file already has the term {}", *term.node->file,
                                         term.node->line, term.Key()));
            }
        }
    }
    return terms;
}

// The first table wins. The result points into the table and lasts as long as its entry.
const std::string* FindText(std::string_view name, const TextTable& first, const TextTable& second) {
    for (const TextTable* table : {&first, &second}) {
        if (const auto found = table->find(name); found != table->end()) {
            return &found->second;
        }
    }
    return nullptr;
}

/// In one pass: a value may be a player's name, and must never be searched for parameters itself.
std::string FillParameters(std::string_view text, const TextTable& own) {
    std::string filled;
    while (true) {
        const std::size_t open = text.find(kParameterOpen);
        // When nothing opens, `open` is npos and this search fails too, so the one check below
        // covers both a missing opening and a missing close.
        const std::size_t close = text.find(kParameterClose, open);
        if (close == std::string_view::npos) {
            return filled.append(text);
        }
        const std::size_t end = close + kParameterClose.size();
        // In "Level {[Level]}" `open` is 6, `close` 13 and `end` 15: the first 13 characters, from
        // the 8th on, leave "Level".
        const std::string_view name = text.substr(0, close).substr(open + kParameterOpen.size());
        if (const std::string* value = FindText(name, own, State<Catalogue>().sharedParameters)) {
            filled.append(text.substr(0, open)).append(*value);
        } else {
            // A parameter without a value is copied with its brackets, together with the text
            // before it.
            filled.append(text.substr(0, end));
        }
        // Moving past the close shortens the text each time, which ends the loop.
        text.remove_prefix(end);
    }
}

} // namespace

void Language::Describe(Fields& fields) {
    fields.Required("code", code);
    fields.Required("name", name);
    fields.Optional("ownName", ownName);
    fields.Required("culture", culture);
}

const std::vector<Language>& Localization::Languages() {
    return *Assets::Load<std::vector<Language>>("terms/languages");
}

const std::string& Localization::LanguageCode() {
    return State<Choice>().language->code;
}

const std::string& Localization::LanguageName() {
    return State<Choice>().language->name;
}

const Culture& Localization::CurrentCulture() {
    return State<Choice>().culture;
}

void Localization::SetLanguageCode(std::string_view code) {
    Apply(FindLanguage(&Language::code, code));
}

void Localization::SetLanguageName(std::string_view name) {
    Apply(FindLanguage(&Language::name, name));
}

std::string Localization::Translate(std::string_view term, const TextTable& own) {
    // Both tables are fetched before the search, so the first listed language is loaded even when
    // the current one has the term. Loading the second leaves the reference to the first valid, as
    // map entries do not move.
    if (const std::string* text = FindText(term, Terms(LanguageCode()), Terms(Languages().front().code))) {
        return FillParameters(*text, own);
    }
    // The set takes a name once, so a label that is translated again and again warns a single
    // time.
    if (State<Catalogue>().missingTerms.emplace(term).second) {
        Log::Warning(fmt::format("There is no term \"{}\"", term));
    }
    return std::string(term);
}

void Localization::SetSharedParameter(const std::string& name, std::string value) {
    // Replaces the value under this name, whichever holder set it.
    State<Catalogue>().sharedParameters[name] = std::move(value);
}

Event<>& Localization::Changed() {
    return State<Catalogue>().changed;
}

Event<>& Localization::TextsChanged() {
    return State<Catalogue>().textsChanged;
}

const TextTable& Localization::Terms(const std::string& code) {
    auto& loaded = State<Catalogue>().termsByLanguage;
    const auto found = loaded.find(code);
    // Looked up first because the arguments of `emplace` are evaluated either way: without the
    // check, each call would read the language's files again.
    return found != loaded.end() ? found->second : loaded.emplace(code, LoadTerms(code)).first->second;
}

const std::set<std::string>& Localization::MissingTerms() {
    return State<Catalogue>().missingTerms;
}

} // namespace quendrix::engine
