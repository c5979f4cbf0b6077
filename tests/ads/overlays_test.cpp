#include "ads/overlays/ads_not_ready_overlay.h"
#include "engine/ui/label.h"
#include "gm_client/identity/idfa_controller.h"
#include "navigation/nav.h"
#include "standins/recording_url_opener.h"
#include "support/game/advert_test.h"

namespace quendrix::ads {
namespace {

using gm_client::ZanGmIDFAController;
using navigation::Nav;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kPrePrompt = "IDFAAuthorizationOverlay";

using AdOverlayTest = support::AdvertTest;

TEST_F(AdOverlayTest, ThePrePromptWaitsItsTurnHidesTheBannerAndReportsTheChoice) {
    Setting("idfaAuthorizationWithCustomUi", true);
    Setting("idfaAuthorizationDescPercent", 80);
    LaunchToTheBanner();
    // With another overlay open, the prompt has to wait. The two requests that follow lead to a
    // single prompt, and its report carries the values of the second, with AtStart true and
    // IsInitial false.
    Nav::Overlay()->Open("NoInternetOverlay");
    ZanGmIDFAController::TriggerRequestAuthorization(false, false);
    ZanGmIDFAController::TriggerRequestAuthorization(true, false);

    Tap("NoInternetOverlay/Close");
    WaitForOverlay(kPrePrompt);
    RunFor(0.5);
    Snapshot("tracking_pre_prompt");
    EXPECT_EQ(Text("IDFAAuthorizationOverlay/Description"), "80% of users want to see tailored ads.");
    // The banner was showing before and must be hidden for as long as the prompt is open, then
    // return when it closes.
    EXPECT_FALSE(Mediation().IsBannerShown());
    Tap("Later");
    WaitForOverlay("");
    RunFor(0.5);
    EXPECT_TRUE(Mediation().IsBannerShown());

    // Asks again after the answer Later. The count in the report goes on to 2.
    ZanGmIDFAController::TriggerRequestAuthorization(false, true);
    Tap("Allow");
    WaitForOverlay("");
    EXPECT_TRUE(ZanGmIDFAController::IDFAAuthorizationRequested());
    EXPECT_THAT(support::Reported("attribution", "ATTCustomOverlay"),
                ElementsAre(HasSubstr(R"("Result":"Later","AtStart":"True","IsInitial":"False","Count":"1")"),
                            HasSubstr(R"("Result":"Allow","AtStart":"False","IsInitial":"True","Count":"2")")));
}

TEST_F(AdOverlayTest, ThePrePromptCanShowTheServersTexts) {
    Setting("idfaAuthorizationWithCustomUi", true);
    // With localization off, the header comes from the remote setting instead of the game's own
    // texts.
    Setting("idfaAuthorizationLocalizationEnabled", false);
    Setting("idfaAuthorizationHeader", "Please?");
    Launch();
    ZanGmIDFAController::TriggerRequestAuthorization(false, false);

    EXPECT_EQ(Text("IDFAAuthorizationOverlay/Header"), "Please?");
}

TEST_F(AdOverlayTest, OnlyTheLinkOfThePrivacyNoticeOpensThePolicy) {
    Launch();
    Nav::Overlay()->Open(AdContentTypes::ConsentOverlay);
    // A reference to the recorder's own list, so links opened later show up in it. The cast throws
    // if a different opener is registered.
    const auto& opened = dynamic_cast<standins::RecordingUrlOpener&>(engine::Service<services::UrlOpener>()).Opened();
    RunFor(0.5);
    engine::Object& notice = Hand().Find("ConsentOverlay/Notice");
    engine::Vec2 point = Hand().CenterOf(notice);
    // The middle of the notice is plain text, so a tap there must open nothing.
    Hand().TapAt(point);
    Snapshot("privacy_notice");
    EXPECT_THAT(opened, testing::IsEmpty());

    point.x *= 1.2F; // The link ends the last line.
    // Moves down 4 units at a time until the label finds a link at the point. The bound on y ends
    // the search if there is none, and the tap then opens nothing and the test fails.
    while (point.y > 0 && !notice.GetComponent<engine::Label>()->LinkAt(point)) {
        point.y -= 4;
    }
    Hand().TapAt(point);
    EXPECT_THAT(opened, ElementsAre("https://zandorgames.example/privacy/android"));
}

} // namespace
} // namespace quendrix::ads
