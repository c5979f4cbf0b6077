// A seeded monkey plays the game for a while on each shipped settings file. QUENDRIX_SOAK_SECONDS sets the game time
// of each run and QUENDRIX_SOAK_SEED its seed; a failure names both, so that `make soak SEED=...` plays it again.
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "match/match_controller.h"
#include "soak/monkey.h"

namespace quendrix {
namespace {

constexpr double kShortSoakSeconds = 240;
constexpr std::uint64_t kDefaultSeed = 20261228;
/// How long a player may take, from wherever the monkey left the game, to be in a match.
constexpr double kWayBackSeconds = 300;

double SoakSeconds() {
    const char* text = std::getenv("QUENDRIX_SOAK_SECONDS");
    return text != nullptr ? std::strtod(text, nullptr) : kShortSoakSeconds;
}

std::uint64_t SoakSeed() {
    const char* text = std::getenv("QUENDRIX_SOAK_SEED");
    return text != nullptr ? std::strtoull(text, nullptr, 10) : kDefaultSeed;
}

std::vector<std::string> SettingsFiles() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(support::SourceDirectory() / "assets/settings")) {
        if (entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

class Soak : public support::GameTest, public ::testing::WithParamInterface<std::string> {
protected:
    Soak() : _seed(SoakSeed()), _monkey(*this, _seed) {
        std::ifstream file(support::SourceDirectory() / "assets/settings" / (GetParam() + ".json"));
        Server().SetSettings(std::string(std::istreambuf_iterator<char>(file), {}));
        Options().seed = _seed;
    }

    void BeforeStart() override {
        match::MatchController::MatchStarted().Subscribe(this, [this] { _monkey.CountKickOff(); });
    }

    std::uint64_t _seed;
    soak::Monkey _monkey;
};

TEST_P(Soak, LeavesNoCrashNoDebtAndAWayBackToAMatch) {
    const double seconds = SoakSeconds();
    const std::string replay =
        fmt::format("QUENDRIX_SOAK_SEED={} QUENDRIX_SOAK_SECONDS={} on {}", _seed, seconds, GetParam());
    SCOPED_TRACE(replay);
    try {
        Launch();
        const double end = _monkey.PlayedSeconds() + seconds;
        while (_monkey.PlayedSeconds() < end && !HasFailure()) {
            _monkey.Act();
            ASSERT_GE(Record().CurrencyAmount(), 0) << "The coins ran into debt" << _monkey.History();
            ASSERT_GE(Record().Energy(), 0) << "The energy ran below empty" << _monkey.History();
        }
        ASSERT_FALSE(HasFailure()) << _monkey.History();
        EXPECT_TRUE(_monkey.ReachAMatch(kWayBackSeconds)) << "No way led back to a match" << _monkey.History();
        fmt::print("{}: {}\n", replay, _monkey.Summary());
    } catch (const std::exception& error) {
        FAIL() << error.what() << _monkey.History();
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedSettings, Soak, ::testing::ValuesIn(SettingsFiles()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace quendrix
