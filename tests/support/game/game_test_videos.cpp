#include "support/game/game_test.h"

namespace quendrix::support {
namespace {

/// The adverts wait a moment for a reward that comes after the video has closed.
constexpr double kReportSeconds = 0.6;

} // namespace

void GameTest::WatchVideo(std::string_view button) {
    Tap(button);
    FinishVideo();
}

void GameTest::AbortVideo(std::string_view button) {
    Tap(button);
    Tap("Advert/Close");
    RunFor(kReportSeconds);
}

void GameTest::FinishVideo() {
    WaitFor("the video", [] { return IsShown("Advert"); });
    WaitFor("the end of the video", [] { return !IsShown("Advert"); });
    RunFor(kReportSeconds);
}

} // namespace quendrix::support
