/*
 * Walks through the screens, languages and terms of the game to find slips that would otherwise
 * show only on one screen or in one language. The fixture starts a game for each test, since the
 * screens and the text tables come from it. Two helpers turn texts and tables into plain lists
 * that can be compared. The last test works on the source and template files instead of the
 * screens, and looks up the keys it finds there in the English table.
 */
#include <fstream>
#include <regex>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/text/font.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "engine/values/strings.h"
#include "navigation/nav.h"
#include "screens/language_controller.h"
#include "support/game/started_game.h"
#include "support/test_paths.h"

namespace quendrix::screens {
namespace {

using engine::Localization;
using navigation::Nav;

/// The parameters and the tags of a text, each in order, in one list.
std::vector<std::string> Markup(const std::string& text) {
    // Matches parameters such as {[count]} and tags such as <b>.
    static const std::regex kMarkup(R"(\{\[[^\]]*\]\}|<[^>]*>)");
    std::vector<std::string> found;
    for (auto each = std::sregex_iterator(text.begin(), text.end(), kMarkup); each != std::sregex_iterator(); ++each) {
        found.push_back(each->str());
    }
    // A translation may move its parameters and tags, so only their number and spelling count.
    // "<b>{[count]}</b>" gives "</b>", "<b>", "{[count]}". Repeated ones are kept, so one lost out
    // of two is noticed.
    std::ranges::sort(found);
    return found;
}

/// The keys of `terms` that `other` lacks.
std::vector<std::string> KeysMissingFrom(const engine::TextTable& other, const engine::TextTable& terms) {
    std::vector<std::string> keys;
    for (const auto& [key, text] : terms) {
        if (!other.contains(key)) {
            keys.push_back(key);
        }
    }
    return keys;
}

class InterfaceTest : public ::testing::Test {
private:
    // Each test has a fixture object of its own, so the game starts before its body and ends after
    // it.
    support::StartedGame _game;
};

// The game builds a screen only when it opens, so nothing else would find a slip in a rare one.
TEST_F(InterfaceTest, EveryScreenCanBeBuilt) {
    EXPECT_NO_THROW(support::StartedGame::BuildEveryScreen());
}

TEST_F(InterfaceTest, EveryLanguageHasANationalityAndAFlag) {
    const LanguageController& languages = *LanguageController::Instance();
    for (const engine::Language& language : engine::Localization::Languages()) {
        // Goes from the code to the nationality and back. Two languages that share a nationality
        // cannot both pass.
        EXPECT_EQ(languages.CountryCodes().At(languages.GetNationalityByCode(language.code)), language.code);
        EXPECT_TRUE(languages.CountryFlags().ContainsKey(language.code)) << language.code;
    }
    EXPECT_EQ(languages.GetNationalityByCode("EN"), player::Nationality::Brazil);
}

// English stands in for a missing term without a word, so only this finds a language that falls behind.
TEST_F(InterfaceTest, EveryLanguageHasEveryTermWithItsParametersAndTags) {
    const engine::TextTable& english = Localization::Terms("en");
    for (const engine::Language& language : Localization::Languages()) {
        const engine::TextTable& own = Localization::Terms(language.code);
        EXPECT_THAT(KeysMissingFrom(own, english), ::testing::IsEmpty()) << "untranslated in " << language.code;
        // Compares in the other direction too, which finds keys that were renamed or removed in
        // English but stayed behind here.
        EXPECT_THAT(KeysMissingFrom(english, own), ::testing::IsEmpty()) << "unknown in " << language.code;
        for (const auto& [key, text] : own) {
            // A key that English lacks is already reported above and has nothing to be compared
            // with.
            if (const auto source = english.find(key); source != english.end()) {
                EXPECT_EQ(Markup(text), Markup(source->second)) << language.code << " " << key;
                // Trimmed first, so a text of nothing but spaces counts as empty.
                EXPECT_FALSE(engine::Trim(text).empty()) << language.code << " " << key;
            }
        }
    }
}

TEST_F(InterfaceTest, EveryCharacterOfEveryLanguageHasAFace) {
    for (const std::string font : {"display", "body"}) {
        for (const engine::Language& language : Localization::Languages()) {
            std::u32string characters = engine::DecodeUtf8(language.ownName);
            for (const auto& [key, text] : Localization::Terms(language.code)) {
                characters += engine::DecodeUtf8(text);
            }
            // unique() drops only equal neighbours, so the characters have to be sorted first.
            std::ranges::sort(characters);
            // The result is the leftover range, from the new end to the old one, and that is what
            // gets erased.
            const auto [end, last] = std::ranges::unique(characters);
            characters.erase(end, last);
            // The choices are matched to the characters by index, so the characters must not
            // change from here on.
            const std::vector<engine::Font::Choice> choices = engine::Font::Load(font).Choose(characters);
            for (std::size_t at = 0; at < characters.size(); ++at) {
                const char32_t character = characters[at];
                // Control characters, the space and the two zero-width joining characters draw
                // nothing, so they need no face.
                if (character > U' ' && character != U'\u200c' && character != U'\u200d') {
                    EXPECT_TRUE(choices[at].face->Has(character))
                        << font << " " << language.code << " U+" << std::hex << static_cast<unsigned>(character);
                }
            }
        }
    }
}

// Texts are translated when they are shown, so a key is only caught on the screen that names it.
TEST_F(InterfaceTest, EveryTermThatAScreenNamesHasATextThatFitsInEveryLanguage) {
    // Builds the screens that were never opened, so that their labels exist. They may be hidden,
    // which is why the search includes inactive ones.
    Nav::Panel()->BuildAll();
    Nav::Popup()->BuildAll();
    Nav::Overlay()->BuildAll();
    const std::vector<engine::Label*> labels = engine::Scene::FindAll<engine::Label>(engine::Search::IncludeInactive);
    // Without labels the loops below would check nothing and still pass.
    ASSERT_FALSE(labels.empty());
    for (const engine::Language& language : Localization::Languages()) {
        // The labels are collected once and follow the change of language by themselves.
        Localization::SetLanguageCode(language.code);
        for (const engine::Label* label : labels) {
            if (!label->Term().empty()) {
                // A label whose term is found nowhere shows the key itself. A term that is missing
                // in this language alone would show English and pass here, so its own table is
                // asked as well further down.
                EXPECT_NE(label->Text(), label->Term()) << language.code;
                // Sizes hold on hidden screens too, but for what a layout group places.
                EXPECT_FALSE(label->Overflows()) << language.code << " " << label->GetObject().Path() << ": \""
                                                 << label->Text() << "\" does not fit";
                EXPECT_TRUE(Localization::Terms(language.code).contains(label->Term()))
                    << language.code << " " << label->Term();
            }
        }
    }
    EXPECT_THAT(Localization::MissingTerms(), ::testing::IsEmpty());
}

// Code and templates may name a term on a path that no test takes. A key written out whole is checked here; the start
// of a key that is put together is not.
TEST_F(InterfaceTest, EveryTermThatTheCodeOrATemplateNamesHasAText) {
    const engine::TextTable& english = Localization::Terms("en");
    std::set<std::string> features;
    for (const auto& [key, text] : english) {
        // Keeps the part before the slash: "Shop/Title" would give "Shop".
        features.insert(key.substr(0, key.find('/')));
    }
    // A key followed by a plus sign is only the start of a longer one and is passed over.
    static const std::regex kInCode(R"re("([A-Z][A-Za-z]*)/([A-Z][A-Za-z0-9_]*)"(?!\s*\+))re");
    static const std::regex kInTemplate(R"re(\bterm: *"?([A-Z][A-Za-z]*)/([A-Za-z0-9_]+))re");
    int named = 0;
    for (const char* folder : {"src", "assets"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(support::SourceDirectory() / folder)) {
            const std::string extension = entry.path().extension();
            const bool isCode = extension == ".cpp" || extension == ".h";
            // Skips the tables of terms themselves, which lie two levels below a folder named
            // "terms".
            if (!isCode && (extension != ".yaml" || entry.path().parent_path().parent_path().filename() == "terms")) {
                continue;
            }
            std::ifstream file(entry.path());
            // The regex iterators below point into this text, so it has to stay alive and
            // unchanged while they run.
            const std::string text{std::istreambuf_iterator<char>(file), {}};
            const std::regex& pattern = isCode ? kInCode : kInTemplate;
            for (auto each = std::sregex_iterator(text.begin(), text.end(), pattern); each != std::sregex_iterator();
                 ++each) {
                // In code, other strings can look like a key, a path for example, so only those
                // that begin with a known feature count. In a template the word "term" already
                // settles it, and an unknown feature fails.
                if (!isCode || features.contains((*each)[1].str())) {
                    ++named;
                    const std::string key = (*each)[1].str() + "/" + (*each)[2].str();
                    EXPECT_TRUE(english.contains(key)) << key << " in " << entry.path().filename();
                }
            }
        }
    }
    // Guards the patterns: if they stopped matching, the loop would find nothing to complain
    // about.
    EXPECT_GT(named, 100);
}

} // namespace

} // namespace quendrix::screens
