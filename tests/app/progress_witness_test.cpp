#include "app/progress_witness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "player/player_data.h"
#include "support/game/game_test.h"
#include "support/game/reports.h"

namespace quendrix::app {
namespace {

using testing::HasSubstr;

/// The moments told under "progress", oldest first.
std::vector<std::string> Told() {
    std::vector<std::string> told;
    for (const auto& entry : engine::Service<standins::EventJournal>().Entries("crash")) {
        if (entry.name == "progress") {
            told.push_back(entry.data.AsString());
        }
    }
    return told;
}

class ProgressWitnessTest : public support::GameTest {
protected:
    /// Made before the save loads, as the game makes it.
    void BeforeStart() override { _witness = std::make_unique<ProgressWitness>(); }

    std::unique_ptr<ProgressWitness> _witness;
};

// The window draws a frame, runs the next frame's game while the picture is filled, and only then shows it: what is
// told as shown is the record as that frame drew it, not as the game has made it since.
TEST_F(ProgressWitnessTest, TellsWhatTheFramePresentedShowed) {
    Launch();
    auto& record = player::PlayerData::Instance();
    record.SetCurrencyAmount(120);
    _witness->OnRendering();
    record.SetCurrencyAmount(450);
    const std::size_t before = Told().size();
    _witness->OnPresented();

    const std::vector<std::string> told = Told();
    ASSERT_EQ(told.size(), before + 1);
    EXPECT_THAT(told.back(), HasSubstr(R"("moment":"shown","coins":120,)"));

    // A picture shown again, with none drawn since, tells nothing new.
    _witness->OnPresented();
    EXPECT_EQ(Told().size(), before + 1);

    _witness->OnRendering();
    _witness->OnPresented();
    EXPECT_THAT(Told().back(), HasSubstr(R"("moment":"shown","coins":450,)"));

    // With two pictures in flight, each is told as it is shown, in the order they were drawn.
    record.SetCurrencyAmount(500);
    _witness->OnRendering();
    record.SetCurrencyAmount(700);
    _witness->OnRendering();
    _witness->OnPresented();
    EXPECT_THAT(Told().back(), HasSubstr(R"("moment":"shown","coins":500,)"));
    _witness->OnPresented();
    EXPECT_THAT(Told().back(), HasSubstr(R"("moment":"shown","coins":700,)"));
}

} // namespace
} // namespace quendrix::app
