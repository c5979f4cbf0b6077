/*
 * Makes the disk under the saves fail and checks that the player is told, that play goes on, and
 * that what was earned is there after a restart. SetUp moves the data folder onto a scratch disk
 * before the launch. Faults come in two ways: the scratch disk itself is filled or locked while
 * the game is shut, or FailingWrites makes writes fail with a given error for as long as it is in
 * scope.
 */
#include <cerrno>

#include "engine/storage/save_file.h"
#include "engine/text/localization.h"
#include "match/game_controller.h"
#include "support/failing_writes.h"
#include "support/game/game_test.h"
#include "support/scratch_disk.h"

namespace quendrix {
namespace {

namespace fs = std::filesystem;
using engine::Localization;

/// Saving that works again is told once it has held.
constexpr double kToldWorking = engine::SaveFile::kHeldSeconds + 10;

/// The game keeps its saves on a small disk of the test's own, which can fill up or turn read-only.
class SaveFaults : public support::GameTest {
protected:
    SaveFaults() {
        Setting("enableQuests", false);
        Setting("lootboxEnabled", false);
    }

    // Where no such disk can be made, the skip leaves SetUp at once and the test's body is not
    // run. The disk is then empty, and Disk() must not be called.
    void SetUp() override {
        if (const auto reason = support::ScratchDisk::Unavailable()) {
            GTEST_SKIP() << "A full or read-only disk cannot be made here: " << *reason;
        }
        // The disk is placed inside the original data folder, so that path has to be read before
        // the next line replaces it.
        _disk.emplace(Options().dataDirectory / "disk");
        Options().dataDirectory = _disk->Path() / "saves";
    }

    support::ScratchDisk& Disk() { return *_disk; }

    /// Waits for the popup that tells of the saves, and closes it.
    void AwaitWord(std::string_view term, double seconds = 30) {
        WaitForPopup("GeneralInfoPopup", seconds);
        EXPECT_EQ(Text("GeneralInfoPopup/Message"), Localization::Translate(term));
        Tap("GeneralInfoPopup/Close");
        // Bad and good news share one popup. Seeing it gone keeps the next wait from being met by
        // this message.
        WaitForPopup("");
    }

    static void Earn(float coins) { match::GameController::Instance()->AddCoin(coins); }

private:
    std::optional<support::ScratchDisk> _disk;
};

TEST_F(SaveFaults, ADiskThatCannotBeWrittenAtStartIsToldAndTheGamePlaysOnWhatItHeld) {
    struct Case {
        const char* disk;
        const char* term;
        std::function<void(support::ScratchDisk&, bool)> set;
    };
    const std::vector<Case> cases{
        {"full", "Popups/SaveFailsNoSpace", [](auto& disk, bool on) { on ? disk.Fill() : disk.Free(); }},
        {"read-only", "Popups/SaveFailsNoPermission", [](auto& disk, bool on) { disk.SetReadOnly(on); }},
    };
    Launch();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.disk);
        Earn(1000);
        // Noted before the quit and before the fault is set, so this is the balance that the file
        // holds when the disk stops taking writes.
        const float coins = Record().CurrencyAmount();
        Quit();
        test.set(Disk(), true);

        Launch();
        AwaitWord(test.term);
        EXPECT_EQ(Record().CurrencyAmount(), coins);
        // Earned while nothing can be written. The 500 can reach the file only after the disk is
        // usable again, and the restart below shows that it did.
        Earn(500);
        test.set(Disk(), false);
        AwaitWord("Popups/SaveWorksAgain", kToldWorking);
        Restart();
        EXPECT_EQ(Record().CurrencyAmount(), coins + 500);
    }
}

TEST_F(SaveFaults, SavingThatFailsLaterIsToldOnceAndAgainWhenItWorks) {
    const std::vector<std::pair<int, const char*>> faults{{ENOSPC, "Popups/SaveFailsNoSpace"},
                                                          {EROFS, "Popups/SaveFailsNoPermission"}};
    Launch();
    for (const auto& [error, term] : faults) {
        SCOPED_TRACE(term);
        {
            // Writes fail until the closing brace destroys this object. The message that saving
            // works again is therefore awaited outside the block.
            const support::FailingWrites failing(error);
            Earn(1000);
            AwaitWord(term);
            // Gives the game something new to save during the same fault, which must not bring the
            // message up a second time.
            Earn(1000);
            RunFor(20);
            EXPECT_EQ(Popup(), "") << "told once";
        }
        AwaitWord("Popups/SaveWorksAgain", kToldWorking);
    }
    const float coins = Record().CurrencyAmount();
    Restart();
    EXPECT_EQ(Record().CurrencyAmount(), coins);
}

TEST_F(SaveFaults, TheDataFolderIsTheOwnersAloneAndSoAreItsFiles) {
    Launch();
    Earn(1000);
    Quit();
    // On the folder this is mode 0700, and on the entries below 0600. The loop does not look into
    // subfolders, and a subfolder would itself fail the check.
    EXPECT_EQ(fs::status(Options().dataDirectory).permissions(), fs::perms::owner_all);
    for (const fs::directory_entry& entry : fs::directory_iterator(Options().dataDirectory)) {
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry.path();
    }
}

} // namespace
} // namespace quendrix
