#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/net/in_process_network.h"
#include "engine/text/localization.h"
#include "navigation/nav.h"
#include "screens/language_controller.h"
#include "support/test_paths.h"

namespace quendrix::screens {
namespace {

using navigation::Nav;

class InterfaceTest : public ::testing::Test {
public:
    InterfaceTest() {
        engine::Network::Use<engine::InProcessNetwork>();
        _game.Start();
    }

private:
    app::Game _game{{.assetRoots = {support::SourceDirectory() / "assets", support::BuildDirectory() / "generated"}},
                    std::make_shared<engine::VirtualClock>()};
};

// The game builds a screen only when it opens, so nothing else would find a slip in a rare one.
TEST_F(InterfaceTest, EveryScreenCanBeBuilt) {
    EXPECT_NO_THROW(Nav::Panel()->BuildAll());
    EXPECT_NO_THROW(Nav::Popup()->BuildAll());
    EXPECT_NO_THROW(Nav::Overlay()->BuildAll());
}

TEST_F(InterfaceTest, EveryLanguageHasANationalityAndAFlag) {
    const LanguageController& languages = *LanguageController::Instance();
    for (const engine::Language& language : engine::Localization::Languages()) {
        EXPECT_EQ(languages.CountryCodes().At(languages.GetNationalityByCode(language.code)), language.code);
        EXPECT_TRUE(languages.CountryFlags().ContainsKey(language.code)) << language.code;
    }
    EXPECT_EQ(languages.GetNationalityByCode("EN"), player::Nationality::Brazil);
}

} // namespace

} // namespace quendrix::screens
