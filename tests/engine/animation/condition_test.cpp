/*
 * Checks that text conditions over animator parameters parse and evaluate correctly. The Parse
 * helper builds a condition from a fixed parameter list and one named sub-condition. The tests
 * then evaluate it against values, ask which triggers it consumes, or expect bad text to throw.
 */
#include "engine/animation/condition.h"

#include <gmock/gmock.h>

namespace quendrix::engine {
namespace {

Condition Parse(std::string_view text) {
    // The order matters: the tests' values and trigger indices refer to positions in this list, so
    // Five is 2 and Go is 3.
    const AnimatorParameter parameters[] = {{"Yes", ParameterKind::Bool, "Yes"},
                                            {"No", ParameterKind::Bool, "No"},
                                            {"Five", ParameterKind::Float, "Five"},
                                            {"Go", ParameterKind::Trigger, "Go"},
                                            {"Stop", ParameterKind::Trigger, "Stop"}};
    Condition::Named named;
    // Parsed while the map is still empty, so "either" can use parameters but no other name.
    named.emplace("either", Condition::Parse("Go or Yes", parameters, named));
    return Condition::Parse(text, parameters, named);
}

TEST(ConditionTest, FollowsPrecedenceBracketsAndNames) {
    const float values[] = {1, 0, 5, 0, 0};
    // The first pair differs only in brackets: "and" binds tighter, so the first reads Yes or (No
    // and No). "not" binds tighter than "and" but looser than a comparison, so "not Five < 3"
    // negates 5 < 3.
    const std::pair<const char*, bool> cases[] = {{"Yes or No and No", true},
                                                  {"(Yes or No) and No", false},
                                                  {"not No and No", false},
                                                  {"not Five < 3", true},
                                                  {"No and either", false},
                                                  {"Yes and not either", false},
                                                  {"Yes and (not Yes or Five<45)", true},
                                                  {"Five >= 5 and Five <= 5 and Five == 5", true},
                                                  {"Five > 5 or Five < 5 or Five != 5", false},
                                                  {"Five > -0.5", true},
                                                  {"time > 0.5 and not finished", true}};
    for (const auto& [text, holds] : cases) {
        EXPECT_EQ(Parse(text).Holds({.parameters = values, .time = 0.6F}), holds) << text;
    }
}

TEST(ConditionTest, UsesUpOnlyTheTriggersItAsksFor) {
    // Go comes in through the name "either". Stop has to be unset for the condition to hold, so it
    // is not among the triggers used up.
    EXPECT_THAT(Parse("either and not Stop").Triggers(), testing::ElementsAre(3));
}

TEST(ConditionTest, RefusesWhatItCannotRead) {
    for (const char* text : {"", "Yes and", "(Yes", "Yes)", "Yes No", "Maybe", "Five = 5", "Yes && No", "Five < 1x"}) {
        EXPECT_THROW(Parse(text), std::invalid_argument) << text;
    }
}

} // namespace
} // namespace quendrix::engine
