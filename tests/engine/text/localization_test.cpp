/*
 * Runs the text lookup on small term files added by the fixture, then compares the translations of
 * every listed language with English. Lookups go from the current language to English and end at
 * the term's own name. Parameters come from holder components, whose values fill the placeholders.
 * The start-up test restarts the engine over one save directory, so that a chosen language can
 * outlast the device's setting.
 */
#include "engine/text/localization.h"

#include "engine/assets/assets.h"
#include "engine/storage/save_file.h"
#include "engine/text/localization_params_manager.h"
#include "engine/values/strings.h"
#include "support/engine_test.h"
#include "support/test_paths.h"

namespace quendrix::engine {
namespace {

using testing::ElementsAre;

class LocalizationTest : public support::EngineTest {
public:
    LocalizationTest() {
        // Test/Rank has no Turkish text, which is what makes the fallback to English visible.
        Assets::AddText("terms/en/test_one.yaml", "Test/Rank: '{[Name]} is number {[Rank]}'");
        Assets::AddText("terms/en/test_two.yaml", "Test/Win: win");
        Assets::AddText("terms/tr/test_two.yaml", "Test/Win: galibiyet");
    }

    LocalizationParamsManager& Holder(const std::string& fields) {
        return *Load("components: {LocalizationParamsManager: " + fields + "}")
                    .GetComponent<LocalizationParamsManager>();
    }
};

TEST_F(LocalizationTest, FallsBackToEnglishAndRemembersWhatNoLanguageHas) {
    Localization::SetLanguageCode("tr");
    // Upper-casing follows the language: in Turkish, i becomes the dotted İ.
    EXPECT_EQ(Localization::TranslateUpper("Test/Win"), "GALİBİYET");
    EXPECT_EQ(Localization::Translate("Test/Rank"), "{[Name]} is number {[Rank]}");
    EXPECT_EQ(Localization::Translate("Test/Absent"), "Test/Absent");
    EXPECT_THAT(Localization::MissingTerms(), ElementsAre("Test/Absent"));
}

TEST_F(LocalizationTest, ALocalHoldersParametersWinButDoNotLeak) {
    int refreshes = 0;
    Localization::TextsChanged().Subscribe(this, [&] { ++refreshes; });
    // New parameter values may refresh texts but must not count as a change of language.
    Localization::Changed().Subscribe(this, [] { FAIL(); });
    LocalizationParamsManager& shared = Holder("{}");
    LocalizationParamsManager& local = Holder("{local: true}");
    // The value looks like a placeholder itself and must come out as it is, not be filled in a
    // second time. Three values are set but two refreshes are expected, as this call passes false.
    shared.SetParameterValue("Name", "{[Rank]}", false);
    shared.SetParameterValue("Rank", "1");
    local.SetParameterValue("Rank", "2");

    // The local holder's 2 was set last, yet a lookup that doesn't pass its parameters still gets
    // the shared 1.
    EXPECT_EQ(Localization::Translate("Test/Rank"), "{[Rank]} is number 1");
    EXPECT_EQ(Localization::Translate("Test/Rank", local.Parameters()), "{[Rank]} is number 2");
    EXPECT_EQ(refreshes, 2);
}

TEST_F(LocalizationTest, StartsInTheDevicesLanguageUntilThePlayerChooses) {
    // Declared outside the lambda so that each restart opens the same saves.
    const support::TemporaryDirectory saves;
    const auto startOn = [&](const char* device) {
        Restart();
        SaveFile::Open(saves.Path());
        Culture::SetDevice(Culture(device));
        return Localization::LanguageCode();
    };
    EXPECT_EQ(startOn("fi-FI"), "en");
    EXPECT_EQ(startOn("pt-PT"), "pt");

    std::vector<std::string> applied;
    Localization::Changed().Subscribe(this, [&] { applied.push_back(Localization::CurrentCulture().Name()); });
    Localization::SetLanguageName("German");
    // An unknown code is ignored: it raises no change, and German is still the saved choice below.
    Localization::SetLanguageCode("xx");
    EXPECT_THAT(applied, ElementsAre("de-DE"));
    EXPECT_EQ(startOn("pt-PT"), "de");
}

// Returns the distinct placeholders, so order and repeats don't matter: "{[Name]} is number
// {[Rank]}" gives "[Name]" and "[Rank]". A brace without a bracket after it is skipped.
std::set<std::string> ParametersOf(const std::string& text) {
    std::set<std::string> names;
    for (const std::string& piece : Split(text, '{')) {
        if (piece.starts_with('[')) {
            names.insert(piece.substr(0, piece.find('}')));
        }
    }
    return names;
}

TEST_F(LocalizationTest, EveryTranslationHasOneEnglishTermWithTheSameParameters) {
    const TextTable& english = Localization::Terms("en");
    for (const Language& language : Localization::Languages()) {
        for (const auto& [term, text] : Localization::Terms(language.code)) {
            // Stops the test here, because at() below would throw for an absent term.
            ASSERT_TRUE(english.contains(term)) << language.code << ": " << term;
            EXPECT_EQ(ParametersOf(text), ParametersOf(english.at(term))) << language.code << ": " << term;
        }
    }
    EXPECT_THAT(Logged(LogChannel::Warning), testing::IsEmpty());
}

} // namespace
} // namespace quendrix::engine
