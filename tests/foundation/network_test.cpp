/*
 * Puts the connection monitor and the device id through simulated conditions. The tests set
 * reachability or latency on an in-process network, run the engine for a while, and compare the
 * values that one shared callback collected in heard. The device id test writes a preference
 * instead, and restarts the application to see what another installation gets.
 */
#include "engine/net/in_process_network.h"
#include "engine/storage/preferences.h"
#include "foundation/network/device_utility.h"
#include "foundation/network/internet_connection_controller.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "support/engine_test.h"

namespace quendrix::foundation {
namespace {

using engine::NetworkReachability;
using testing::ElementsAre;
using Monitor = InternetConnectionController;

class ConnectivityTest : public support::EngineTest {
protected:
    void Become(NetworkReachability reachability) {
        network.SetReachability(reachability);
        // Gives the monitor time to notice the change before the next one is made; the expected
        // lists count on it.
        RunFor(1.1);
    }

    engine::InProcessNetwork& network = engine::Network::Use<engine::InProcessNetwork>();
    std::vector<bool> heard;
    std::function<void(bool)> hear = [this](bool value) { heard.push_back(value); };
};

TEST_F(ConnectivityTest, ReportsOnlyChangesAndOutlivesASchedulerReset) {
    Monitor::StatusChanged().Subscribe(this, hear);
    int deferred = 0;
    Monitor::DoAfterConnectionAvailable([&] { ++deferred; });
    Monitor::Initialize();
    EXPECT_EQ(deferred, 1);
    CoroutineController::Reset();

    Become(NetworkReachability::ViaCarrierData);
    Become(NetworkReachability::NotReachable);
    Become(NetworkReachability::ViaLocalArea);
    // The step to carrier data goes from one connected state to another, so it adds no second
    // true.
    EXPECT_THAT(heard, ElementsAre(true, false, true));
    EXPECT_EQ(deferred, 1);
}

TEST_F(ConnectivityTest, APingCountsUpToItsTimeOutAndRunsAlone) {
    // A reply after 0.100 s counts and one after 0.101 s does not, so the default limit is 100 ms,
    // inclusive. Two calls per latency yield one value, because the second finds a ping under way.
    for (const double latency : {0.100, 0.101, 60.0}) {
        network.SetLatency(latency);
        Monitor::PingGoogle(hear);
        Monitor::PingGoogle(hear);
        RunFor(0.2);
    }
    network.SetLatency(0.3);
    Monitor::PingGoogle(hear, 500);
    RunFor(0.4);
    EXPECT_THAT(heard, ElementsAre(true, false, false, true));
}

TEST_F(ConnectivityTest, TheDeviceIdIsMadeOnceAndYieldsToTheClients) {
    engine::Preferences::Plain().SetString("gmDeviceId", "");
    const std::string id = DeviceUtility::DeviceUniqueId();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{16}"));
    // A stored id takes precedence in DeviceUniqueId, while GetDeviceUniqueId goes on returning
    // the generated one.
    engine::Preferences::Plain().SetString("gmDeviceId", "chosen");
    EXPECT_EQ(DeviceUtility::DeviceUniqueId(), "chosen");
    EXPECT_EQ(DeviceUtility::GetDeviceUniqueId(), id);
    Restart();
    EXPECT_NE(DeviceUtility::GetDeviceUniqueId(), id) << "another installation, on the same seed";
}

} // namespace
} // namespace quendrix::foundation
