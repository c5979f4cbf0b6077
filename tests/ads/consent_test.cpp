/*
 * Follows a consent decision from the form to the stored status, the advert layer and the services
 * told about it. Tests that need the form mark consent as required after Start and before the
 * menu, and then accept, decline or fail it. Others write the stored preferences directly, to see
 * how damaged values and consent strings are read.
 */
#include "ads/consent/zandor_consent_provider.h"
#include "engine/storage/preferences.h"
#include "standins/dialogs/local_consent_form.h"
#include "support/game/advert_test.h"

namespace quendrix::ads {
namespace {

using standins::LocalConsentForm;
using support::Reported;
using testing::ElementsAre;
using testing::IsEmpty;
using Provider = ZandorConsentProvider;

class ConsentTest : public support::AdvertTest {
protected:
    // The status is stored once the game has started but before it gets as far as asking, so
    // callers still have to let the game run on.
    void StartWhereConsentIsRequired() {
        Start();
        LocalConsentForm::StoreStatus(LocalConsentForm::Status::Required);
    }
};

TEST_F(ConsentTest, ARefusalIsStoredPassedOnAndNotAskedAboutAgain) {
    StartWhereConsentIsRequired();
    WaitForMenu();
    Snapshot("consent_form");
    // While the form is open the advert layer waits and no consent is passed on.
    EXPECT_EQ(Layer().Status(), InitializationStatus::Initializing);
    EXPECT_THAT(Reported("analytics", "consent"), IsEmpty());

    Tap("ConsentForm/Decline");
    Restart();

    EXPECT_FALSE(Hand().CanTap("ConsentForm/Decline"));
    EXPECT_EQ(Provider::Status(), ConsentStatus::Rejected);
    EXPECT_FALSE(Provider::HasPurposeConsent(1));
    EXPECT_TRUE(Policy().IsRewardedVideoReady());
    const char* refused = R"({"hasUserConsent":false,"doNotSell":false})";
    // One report comes from the refusal and one from the restart, which repeats the stored answer
    // without showing the form. A refusal still leaves rewarded videos ready.
    EXPECT_THAT(Reported("mediation", "consent"), ElementsAre(refused, refused));
    const char* denied = R"({"adStorage":false,"analyticsStorage":false,"adUserData":false,"adPersonalization":false})";
    EXPECT_THAT(Reported("analytics", "consent"), ElementsAre(denied, denied));
}

TEST_F(ConsentTest, AgreeingStartsTheAdverts) {
    StartWhereConsentIsRequired();
    Tap("ConsentForm/Accept");
    RunFor(0.5);

    EXPECT_EQ(Provider::Status(), ConsentStatus::Consented);
    EXPECT_TRUE(Provider::HasPurposeConsent(1));
    EXPECT_TRUE(Policy().IsRewardedVideoReady());
}

TEST_F(ConsentTest, AFormThatFailsStartsTheAdvertsAndStoresNothing) {
    StartWhereConsentIsRequired();
    LocalConsentForm::Current().Fail({3, "No form"});
    WaitForMenu();

    // A failed form is not an answer. The status stays unknown, yet the adverts start.
    EXPECT_EQ(Provider::Status(), ConsentStatus::Unknown);
    EXPECT_EQ(Layer().Status(), InitializationStatus::Initialized);
}

TEST_F(ConsentTest, ADamagedDecisionStopsTheAdvertsButNotTheGame) {
    Start();
    // Stores a number that the game cannot use as a decision. The advert layer then never finishes
    // starting, while the menu and analytics carry on.
    engine::Preferences::Plain().SetInt(Provider::ConsentStatusPrefsKey, 7);
    WaitForMenu();

    EXPECT_EQ(Layer().Status(), InitializationStatus::Initializing);
    EXPECT_THAT(Reported("collector", "FirstOpen"), ElementsAre("{}"));
}

TEST_F(ConsentTest, ReadsTheBitsOfPurposesAndVendors) {
    Start();
    engine::Preferences::Plain().SetString(Provider::IABTCF_PurposeConsents, "101");
    // No vendor string is stored yet, so asking about a vendor fails even for a purpose that is
    // granted.
    EXPECT_FALSE(Provider::HasPurposeConsent(1, 2));
    engine::Preferences::Plain().SetString(Provider::IABTCF_VendorConsents, "01");

    // Positions count from 1, so "101" grants purposes 1 and 3 and refuses 2. The values -1, 0 and
    // 4 lie outside the string and count as refused. In "01" only vendor 2 is granted, so asking
    // with vendor 1 fails for every purpose.
    for (const int purpose : {-1, 0, 1, 2, 3, 4}) {
        const bool isSet = purpose == 1 || purpose == 3;
        EXPECT_EQ(Provider::HasPurposeConsent(purpose), isSet) << purpose;
        EXPECT_EQ(Provider::HasPurposeConsent(purpose, 2), isSet) << purpose;
        EXPECT_FALSE(Provider::HasPurposeConsent(purpose, 1));
        EXPECT_FALSE(Provider::HasLegitimateInterest(purpose));
    }
}

} // namespace
} // namespace quendrix::ads
