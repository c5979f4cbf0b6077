/*
 * Tests the file cache and the download manager on top of it, with three kinds of network. Every
 * fixture redirects the cache to a temporary directory, and the download fixtures also record the
 * manager's events in notes and batch. An in-process network scripts failures, a stuck network
 * lets the test move progress by hand, and a loopback HTTP server exercises real transfers on its
 * own thread. The batch value stays empty until the manager reports that all downloads are
 * completed, so tests use it as the sign of completion.
 */
#include <atomic>
#include <fstream>
#include <thread>

#include <httplib.h>

#include "engine/assets/data_node.h"
#include "engine/net/curl_network.h"
#include "engine/net/in_process_network.h"
#include "engine/render/texture.h"
#include "foundation/component_types.h"
#include "foundation/download/kiv_cache.h"
#include "foundation/download/kiv_download_manager.h"
#include "support/engine_test.h"
#include "support/test_paths.h"

namespace quendrix::foundation {
namespace {

using testing::ElementsAre;
using Request = KivDownloadManager::Request;

class CacheTest : public support::EngineTest {
protected:
    // Members are initialised before this body runs, so the cache instance is obtained before the
    // variable is set. The paths expected under the temporary home therefore need the cache to
    // look the variable up when it is used.
    CacheTest() { setenv("XDG_CACHE_HOME", home.Path().c_str(), 1); }
    ~CacheTest() override { unsetenv("XDG_CACHE_HOME"); }

    support::TemporaryDirectory home;
    KivCache& cache = KivCache::Instance();
};

TEST_F(CacheTest, WritesMovesAndDeletesFiles) {
    EXPECT_EQ(cache.WriteFile("a", "sub/file", "bytes"), home.Path() / "quendrix/a/sub/file");
    cache.MoveFile("a", "sub/file", "b");
    cache.WriteFile("b", "other", "");
    cache.DeleteFile("b", "other");
    // The listing holds files, not folders: one file was moved here from a, and other was deleted
    // again.
    EXPECT_THAT(cache.GetAllFilesFromCache(home.Path()), ElementsAre(cache.GetFolderPath("b") + "sub/file"));
    // sub is a directory by now, so writing a file of that name fails and returns an empty result.
    EXPECT_FALSE(cache.WriteFile("b", "sub", "a directory is in the way"));
    cache.DeleteDirectory("b");
    EXPECT_FALSE(cache.DoesFileExist("b", "sub/file"));
    // A folder that no longer exists lists as empty instead of throwing.
    EXPECT_THAT(cache.GetAllFilesFromCache(cache.GetFolderPath("b")), ElementsAre());
}

TEST_F(CacheTest, NoPathLeadsOutOfItsFolder) {
    // This file lies two levels above folder a, so ../../precious would reach it if the path were
    // followed.
    std::ofstream(home.Path() / "precious") << "kept";
    const auto inside = cache.WriteFile("a", "file", "");
    EXPECT_FALSE(cache.WriteFile("a", "x/../../../new", ""));
    EXPECT_FALSE(cache.WriteFile("..", "new", ""));
    EXPECT_FALSE(cache.DoesFileExist("a", "../../precious"));
    cache.MoveFile("a", "file", "a", "../../precious");
    cache.MoveFile("..", "precious", "a");
    cache.DeleteFile("a", "../../precious");
    cache.DeleteDirectory("..");
    // The explicit length keeps the zero byte in the name; a C call would stop there and see just
    // the two dots.
    cache.DeleteDirectory(std::string_view("..\0x", 4));
    // Neither the kept file nor the inside one was moved or deleted, and no file called new
    // appeared.
    EXPECT_THAT(cache.GetAllFilesFromCache(home.Path()), ElementsAre(home.Path() / "precious", inside));
}

class DownloadTest : public CacheTest {
protected:
    DownloadTest() {
        foundation::AddComponentTypes(Types());
        manager = Load("components: {KivDownloadManager: {maxTryCount: 2, timeoutDuration: 1}}")
                      .GetComponent<KivDownloadManager>();
        // Notes the last path segment with its slash, and marks a download that ended without a
        // file.
        manager->DownloadCompleted().Subscribe(this, [this](const Request& request, const auto& file) {
            notes.push_back(request->Uri.substr(request->Uri.rfind('/')) + (file ? "" : " without a file"));
        });
        manager->ConnectionLost().Subscribe(this, [this] { notes.emplace_back("lost"); });
        manager->AllDownloadsAreCompleted().Subscribe(this, [this](const auto& files) { batch = files; });
    }

    Request Make(const std::string& path, int size = -1, bool isSilenced = false) const {
        return std::make_shared<KivDownloadRequest>(host + path, 1, size, isSilenced);
    }
    template <class T>
    const T& FileOf(const Request& request) const {
        // Casting to a reference throws if the file has another type, so this also checks how the
        // content was typed.
        return dynamic_cast<const T&>(*batch->At(request));
    }

    std::string host = "http://127.0.0.1";
    KivDownloadManager* manager = nullptr;
    std::vector<std::string> notes;
    std::optional<KivDownloadManager::Files> batch;
};

TEST_F(DownloadTest, AFinalFailureHoldsTheBatchUntilItIsContinued) {
    int attempts = 0;
    int status = 500;
    auto& network = engine::Network::Use<engine::InProcessNetwork>([&](const engine::HttpRequest&) {
        // Counter and status are captured by reference, so the test can change the answer while
        // the batch is running.
        ++attempts;
        return engine::HttpResponse{status, "{}", {{"Content-Type", "application/json"}}};
    });
    network.SetReachability(engine::NetworkReachability::NotReachable);
    ASSERT_TRUE(manager->DownloadFiles({Make("/a", 10)}));
    RunFor(3);
    // A second batch is refused while the first is still waiting for a connection.
    EXPECT_FALSE(manager->DownloadFiles({}));
    EXPECT_EQ(manager->GetTotalDownloadProgress(), 0);

    // The batch and its one file each have a routine waiting, and each makes three attempts.
    network.SetReachability(engine::NetworkReachability::ViaLocalArea);
    RunFor(5);
    EXPECT_EQ(attempts, 6);
    manager->ContinueDownloadAndCache();
    RunFor(1);
    // Continuing after a final failure brought one more attempt in this second, not a fresh round
    // of three.
    EXPECT_EQ(attempts, 7);
    EXPECT_EQ(std::ranges::count(notes, "lost"), 3);
    EXPECT_FALSE(batch);

    // The held batch completes once the server recovers and the download is continued again;
    // nothing has to be queued anew.
    status = 200;
    manager->ContinueDownloadAndCache();
    RunFor(1);
    EXPECT_EQ(batch.value().size(), 1);
}

TEST_F(DownloadTest, AnAttemptThatStopsMovingIsCancelledAndRetried) {
    // Accepts calls but never answers them, and keeps them so that the test can set their progress
    // by hand.
    struct StuckNetwork final : engine::Network {
        engine::NetworkReachability Reachability() const override { return engine::NetworkReachability::ViaLocalArea; }
        std::shared_ptr<const engine::Ping> StartPing(const std::string& /*url*/) override { return nullptr; }
        void Poll() override {}
        void Start(std::shared_ptr<engine::HttpCall> call) override { calls.push_back(call); }

        std::vector<std::shared_ptr<engine::HttpCall>> calls;
    };
    auto& calls = engine::Network::Use<StuckNetwork>().calls;
    const Request request = Make("/a", 10);
    manager->DownloadFiles({request});
    RunFor(5);
    ASSERT_EQ(calls.size(), 1) << "an attempt that has not begun to move is waited for";

    calls[0]->SetProgress(0.3F);
    RunFor(1);
    EXPECT_EQ(request->CurrentProgress(), 0.3F);
    // 0.3 of the declared size of 10 is 3.
    EXPECT_EQ(manager->GetDownloadedFileSize(), 3);
    // The progress has now stood still for longer than the timeout of one second, so the first
    // call is ended and a second one starts.
    RunFor(1.5);
    ASSERT_EQ(calls.size(), 2);
    EXPECT_TRUE(calls[0]->IsDone());

    // Destroying the manager's object must also end the call in flight; frames are run before that
    // is checked.
    manager->GetObject().Destroy();
    RunFrames();
    EXPECT_TRUE(calls[1]->IsDone());
}

class LoopbackDownloadTest : public DownloadTest {
protected:
    LoopbackDownloadTest() {
        engine::Network::Use<engine::CurlNetwork>(true);
        // With one request per connection, no idle connection keeps a server worker busy.
        server.set_keep_alive_max_count(1);
        // The chosen port becomes part of the host, so requests must be made after this point.
        host += ":" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    }
    ~LoopbackDownloadTest() override {
        // Stopping makes the listen call return; joining first would wait forever. The join needs
        // a started thread, so each test has to call Listen().
        server.stop();
        _serving.join();
    }

    /// Answers with an error while `failures` is above zero, and counts it down.
    void Serve(const std::string& path, const std::string& body, const char* contentType) {
        server.Get(path, [=, this](const httplib::Request&, httplib::Response& response) {
            // Runs on a server thread while the test sets the counter, which is why the counter is
            // atomic. The counter may go below zero, and answers are then 200.
            response.status = failures-- > 0 ? 503 : 200;
            response.set_content(body, contentType);
        });
    }
    void Listen() {
        _serving = std::thread([this] { server.listen_after_bind(); });
        // Waits until the server is running, so that neither a request nor the destructor's stop
        // comes too early.
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }
    bool Download(const std::vector<Request>& requests) {
        // A result left from an earlier batch would end the wait at once.
        batch.reset();
        // The short sleep gives the server thread real time between two checks.
        return manager->DownloadFiles(requests) && RunUntil([&] { return usleep(1000), batch.has_value(); }, 300);
    }

    httplib::Server server;
    std::atomic<int> failures = 0;

private:
    std::thread _serving;
};

TEST_F(LoopbackDownloadTest, FilesAreQueuedRetriedTypedAndCached) {
    engine::Picture::Blank(3, 5).WritePng(home.Path() / "picture.png");
    std::ifstream png(home.Path() / "picture.png", std::ios::binary);
    Serve("/text", "[1]", "application/json");
    Serve("/picture", {std::istreambuf_iterator<char>(png), {}}, "image/png");
    Serve("/bundle", "hat: {price: 5}", "application/octet-stream");
    Serve("/junk", "no picture", "image/png");
    Listen();

    const Request text = Make("/text");
    const Request picture = Make("/picture");
    const Request bundle = Make("/bundle");
    // Even if both failures hit the same request, its third attempt succeeds.
    failures = 2;
    ASSERT_TRUE(Download({text, picture, text, bundle, Make("/text", -1, true), Make("/junk")}));
    // The request listed twice is reported once. The silenced one and the one whose body is not a
    // picture end without a file, which leaves three files for five notes.
    EXPECT_THAT(notes, ElementsAre("/text", "/picture", "/bundle", "/text without a file", "/junk without a file"));
    EXPECT_EQ(batch->size(), 3);
    EXPECT_EQ(FileOf<KivDownloadedText>(text).Text, "[1]");
    EXPECT_EQ(FileOf<KivDownloadedTexture2D>(picture).Texture2D->Height(), 5);
    EXPECT_TRUE(FileOf<KivDownloadedAssetBundle>(bundle).AssetBundle->Find("hat"));

    notes.clear();
    // More failures than there are attempts. The batch still completes, without a file and without
    // a lost-connection note.
    failures = 100;
    ASSERT_TRUE(Download({bundle}));
    EXPECT_THAT(notes, ElementsAre("/bundle without a file"));
}

} // namespace
} // namespace quendrix::foundation
