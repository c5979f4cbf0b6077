#include "engine/json/json.h"
#include "standins/server/stand_in_server.h"
#include "support/engine_test.h"
#include "support/scratch_disk.h"
#include "support/test_paths.h"

namespace quendrix::standins {
namespace {

using engine::Json;

class StandInServerDiskTest : public support::EngineTest {
public:
    void SetUp() override {
        if (const auto reason = support::ScratchDisk::Unavailable()) {
            // Skipping in SetUp keeps the test body from running, which matters because the disk
            // is then never made and Disk() would have nothing to return.
            GTEST_SKIP() << "A full or read-only disk cannot be made here: " << *reason;
        }
        _disk.emplace(_folder.Path() / "disk", std::size_t{8} << 20);
    }

    void Close() { _server.reset(); }
    void Reopen() {
        // Closes the old server first, so the file is never open twice.
        Close();
        _server.emplace(gm_client::ClientSettings::Current(), ServerSettings(),
                        std::make_shared<engine::VirtualClock>(), _disk->Path() / "server.db");
    }
    std::int64_t PlayerIdOf(const std::string& device) {
        engine::HttpForm form;
        for (const auto& [name, value] : engine::HttpFields{
                 {"gameId", "1"}, {"secretKey", "development-secret"}, {"deviceId", device}, {"locale", "en-US"}}) {
            form.AddField(name, value);
        }
        const engine::HttpResponse reply = _server->Handle(engine::HttpRequest::Post("/tracker/initialize", form));
        EXPECT_EQ(reply.status, 200) << reply.body;
        return Json::Parse(reply.body).At("playerId").AsInt64();
    }

    support::ScratchDisk& Disk() { return *_disk; }

private:
    // Destroyed in reverse order: the server closes its file before the disk goes, and the disk
    // goes before the folder it lies in.
    support::TemporaryDirectory _folder;
    std::optional<support::ScratchDisk> _disk;
    std::optional<StandInServer> _server;
};

TEST_F(StandInServerDiskTest, OnADiskThatCannotBeWrittenItRunsInMemoryFromWhatItsFileHeld) {
    const std::vector<std::pair<const char*, std::function<void(bool)>>> disks{
        {"full", [&](bool on) { on ? Disk().Fill() : Disk().Free(); }},
        {"read-only", [&](bool on) { Disk().SetReadOnly(on); }},
    };
    Reopen();
    for (const auto& [disk, set] : disks) {
        SCOPED_TRACE(disk);
        const std::int64_t phone = PlayerIdOf(std::string("phone on a ") + disk + " disk");
        // The server is closed before the disk changes, so the next one meets the bad disk as it
        // opens its file.
        Close();
        set(true);
        Reopen();
        EXPECT_EQ(PlayerIdOf(std::string("phone on a ") + disk + " disk"), phone);
        // The phone's id came from the file; the tablet is new and still gets the next id, though
        // the disk cannot take it.
        EXPECT_EQ(PlayerIdOf(std::string("tablet on a ") + disk + " disk"), phone + 1);
        Close();
        set(false);
        // Opened again on the mended disk, so that the next round can store its phone.
        Reopen();
    }
}

TEST_F(StandInServerDiskTest, ADiskThatFillsUpUnderItLeavesItRunningInMemory) {
    Reopen();
    const std::int64_t phone = PlayerIdOf("phone");
    // Here the disk fills while the server has its file open, so the failure comes with a write
    // and not at the opening.
    Disk().Fill();
    EXPECT_EQ(PlayerIdOf("tablet"), phone + 1);
    EXPECT_EQ(PlayerIdOf("phone"), phone);
}

} // namespace
} // namespace quendrix::standins
