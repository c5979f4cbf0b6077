/*
 * Checks random names against a pattern and a length bound, and a text database of bot names in
 * which a nationality without names gives "Player".
 */
#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "player/component_types.h"
#include "player/names/name_controller.h"
#include "player/names/name_generator.h"
#include "support/engine_test.h"

namespace quendrix::player {
namespace {

class NamesTest : public support::EngineTest {
protected:
    NameController& Controller(const std::string& file) {
        AddComponentTypes(Types());
        return *Load(fmt::format("NameController: {{botNameDatabaseText: {}}}", file)).GetComponent<NameController>();
    }
};

TEST_F(NamesTest, AGeneratedNameIsTwoWordsAndFitsItsBound) {
    int numbered = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        const std::string name = NameGenerator::GenerateName(14);
        // The bound lies one past the longest name: 14 allows 13 characters.
        ASSERT_LE(name.size(), 13) << name;
        ASSERT_THAT(name, ::testing::MatchesRegex("([A-Z][a-z]{2,8}){2}([1-8][0-9]|9[0-8])?"));
        // Digits sort below letters in ASCII, so this counts the names that end in a number.
        numbered += name.back() <= '9' ? 1 : 0;
    }
    EXPECT_GT(numbered, 500);
    EXPECT_THROW(NameGenerator::GenerateName(12), std::invalid_argument);
}

TEST_F(NamesTest, EveryNationalityHasBotNames) {
    const NameController& names = Controller("names/bots.txt");
    for (int nationality = 0; nationality < kNationalityCount; ++nationality) {
        EXPECT_NE(names.GetRandomPlayerName(static_cast<Nationality>(nationality)), "Player");
    }
}

TEST_F(NamesTest, ALaterGroupWinsAndAMalformedOneKeepsThoseBeforeIt) {
    // A group is a nationality, a count and that many names, with mixed line endings accepted. The
    // second Spain replaces Old with New, spaces included. Japan promises 3 names but has 1, so it
    // is dropped with one logged error.
    engine::Assets::AddText("bots.txt", "Spain\r1\rOld\r\n\r\nSpain\n1\n New \nJapan\n3\nShort\n");
    const NameController& names = Controller("bots.txt");

    const BotName drawn = names.GetRandomPlayerName();
    EXPECT_EQ(drawn.name, " New ");
    EXPECT_EQ(drawn.nationality, Nationality::Spain);
    EXPECT_EQ(names.GetRandomPlayerName(Nationality::Japan), "Player");
    EXPECT_EQ(Logged(engine::LogChannel::Error).size(), 1);
}

} // namespace
} // namespace quendrix::player
