/*
 * Works through a queue of downloads with routines that share a lock, a retry flag and the current
 * request. DownloadFiles fills the queue and starts ControlLoop, which waits for it to run dry. A
 * DownloadAndCache that gets the lock makes one attempt on the head and passes the outcome to
 * Succeed or Fail, which start the next copy unless the failure is final. Success removes the
 * request, and RespondDownloadRequest closes the batch once none are left.
 */
#include "foundation/download/kiv_download_manager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/net/network.h"
#include "foundation/download/kiv_cache.h"

namespace quendrix::foundation {
namespace {

constexpr double kPollInterval = 0.1;
constexpr int kUnknownSize = KivDownloadRequest::kUnknownSize;
constexpr const char* kBundleFolder = "bundles";

// The version is part of the name, so changing it makes AlreadyDownloaded miss the older file and
// the bundle is stored anew.
std::string CachedBundleName(const KivDownloadRequest& request) {
    return fmt::format("{:016x}-{}.yaml", std::hash<std::string>()(request.Uri), request.Version);
}

bool AlreadyDownloaded(const KivDownloadRequest& request) {
    return KivCache::Instance().DoesFileExist(kBundleFolder, CachedBundleName(request));
}

template <class Requests>
int SumOfSizes(const Requests& requests) {
    // One unknown size makes the whole sum unknown, and no requests give 0. Adding in double keeps
    // a large batch from overflowing an int.
    double sum = 0;
    for (const KivDownloadManager::Request& request : requests) {
        if (request->FileSize == kUnknownSize) {
            return kUnknownSize;
        }
        sum += request->FileSize;
    }
    return engine::TruncateToInt(sum);
}

/// Samples the progress at the end of the first window in which there is any, and calls it a stall when the next
/// window adds next to nothing.
class StallTest {
public:
    explicit StallTest(float window) : _window(window) {}

    // Answers false until a window has passed. With a window of 10 seconds, a progress of 0.30 at
    // the end of the first is kept as the sample; 0.31 at the end of the second is a gain of 0.01,
    // below 0.02, and so a stall.
    bool HasStalled(float progress) {
        const double now = engine::Time::RealtimeSinceStartup();
        if (now - _windowStart <= _window) {
            return false;
        }
        _windowStart = now;
        if (_lastProgress < 0.001F) {
            _lastProgress = progress;
            return false;
        }
        return progress - _lastProgress < 0.02F;
    }

private:
    float _window;
    double _windowStart = engine::Time::RealtimeSinceStartup();
    float _lastProgress = 0;
};

} // namespace

KivDownloadRequest::KivDownloadRequest(std::string uri, int version, int fileSize, bool isSilenced,
                                       std::function<void(float)> downloadProgressCallback)
    : Uri(std::move(uri)),
      Version(version),
      FileSize(fileSize),
      IsSilenced(isSilenced),
      DownloadProgressCallback(std::move(downloadProgressCallback)) {}

void KivDownloadRequest::SetCurrentProgress(float progress) {
    _currentProgress = progress;
    if (DownloadProgressCallback) {
        DownloadProgressCallback(progress);
    }
}

void KivDownloadManager::Describe(engine::Fields& fields) {
    fields.Optional("timeoutDuration", _timeoutDuration);
    fields.Optional("maxTryCount", _maxTryCount);
}

void KivDownloadManager::OnDestroy() {
    if (_call) {
        _call->Cancel();
    }
}

bool KivDownloadManager::DownloadFiles(const std::vector<Request>& requests) {
    if (_isLocked) {
        return false;
    }
    _downloadQueue.clear();
    _downloadedFiles.Clear();
    StartRoutine(DownloadAndCache());
    for (const Request& request : requests) {
        DownloadFile(request);
    }
    if (requests.empty()) {
        RespondDownloadRequest();
    } else {
        _downloadCompleted.Subscribe(this, &KivDownloadManager::HandleDownloadCompletion);
        StartRoutine(ControlLoop());
    }
    return true;
}

void KivDownloadManager::DownloadFile(const Request& request) {
    if (std::ranges::find(_downloadQueue, request) == _downloadQueue.end()) {
        StartRoutine(DownloadAndCache());
        _downloadQueue.push_back(request);
    }
}

void KivDownloadManager::ContinueDownloadAndCache() {
    _willRetry = _currentDownloadRequest != nullptr;
    _isLocked = false;
    StartRoutine(DownloadAndCache());
}

int KivDownloadManager::GetTotalDownloadSize() const {
    return SumOfSizes(_downloadQueue);
}

int KivDownloadManager::GetDownloadedFileSize() const {
    const int finished = SumOfSizes(_downloadedFiles.Keys());
    if (finished == kUnknownSize || !_currentDownloadRequest) {
        return finished;
    }
    const int current = engine::RoundToInt(_currentProgress * static_cast<float>(_currentDownloadRequest->FileSize));
    return engine::TruncateToInt(static_cast<double>(finished) + current);
}

float KivDownloadManager::GetTotalDownloadProgress() const {
    const int total = GetTotalDownloadSize();
    const int done = GetDownloadedFileSize();
    return done < 0 || total <= 0 ? -1 : static_cast<float>(done) / static_cast<float>(total);
}

engine::Routine KivDownloadManager::DownloadAndCache() {
    while (_isLocked) {
        co_await engine::NextFrame();
    }
    // No co_await stands between the test above and this line, so two waiting copies cannot both
    // take the lock.
    _isLocked = true;
    while (_downloadQueue.empty()) {
        co_await engine::WaitForRealSeconds(kPollInterval);
    }
    const Request head = _downloadQueue.front();
    while (engine::Network::Current().Reachability() == engine::NetworkReachability::NotReachable) {
        co_await engine::WaitForSeconds(1);
    }
    // A retry keeps the request and its count; resetting _tryCount for it as well would make the
    // retries endless.
    if (!_willRetry) {
        _currentDownloadRequest = head;
        _currentProgress = 0;
        _tryCount = 0;
    }

    const Request request = _currentDownloadRequest;
    const auto call = engine::Network::Current().Send(engine::HttpRequest::Get(request->Uri));
    _call = call;
    co_await FollowProgress(request, call);
    // Read before Cancel, because an unfinished call is the only sign by which FollowProgress
    // reports a stall.
    const bool hasStalled = !call->IsDone();
    call->Cancel();

    _call.reset();
    // Released before Succeed or Fail, as the copy they start has to wait for the lock. The retry
    // flag is cleared here too, before Fail may set it again.
    _isLocked = false;
    _willRetry = false;
    // A cached bundle lets the batch move on after a failed reply, but the listeners then get a
    // null file, since the file is built from the reply and not from the cache. A stall goes to
    // Fail either way.
    if (!hasStalled && (AlreadyDownloaded(*request) || call->Response().Succeeded())) {
        Succeed(request, call->Response());
    } else {
        Fail(request);
    }
}

engine::Routine KivDownloadManager::FollowProgress(Request request, std::shared_ptr<engine::HttpCall> call) {
    StallTest stallTest(_timeoutDuration);
    while (!call->IsDone()) {
        // A progress of 1 is held back until the call is done, so the request's callback gets it
        // from the last line alone.
        if (call->Progress() < 1) {
            SetProgress(*request, call->Progress());
        }
        if (stallTest.HasStalled(_currentProgress)) {
            co_return;
        }
        co_await engine::WaitForRealSeconds(kPollInterval);
    }
    SetProgress(*request, 1);
}

engine::Routine KivDownloadManager::ControlLoop() {
    while (!_downloadQueue.empty()) {
        co_await engine::NextFrame();
    }
    RespondDownloadRequest();
}

void KivDownloadManager::Succeed(const Request& request, const engine::HttpResponse& response) {
    const File file = KivDownloadedFile::From(response);
    if (file && file->FileType() == FileTypes::AssetBundle) {
        KivCache::Instance().WriteFile(kBundleFolder, CachedBundleName(*request), response.body);
    }
    // Removed before the event, so that a listener can queue the same request again; DownloadFile
    // ignores a request that is still here.
    std::erase(_downloadQueue, request);
    _downloadCompleted.Raise(request, request->IsSilenced ? nullptr : file);
    StartRoutine(DownloadAndCache());
}

void KivDownloadManager::Fail(const Request& request) {
    // With _maxTryCount at 2, the failures at counts 0 and 1 each start a retry and the one at 2
    // is final: three attempts in all. The count is not reset, so after ContinueDownloadAndCache
    // the next failure is final again.
    if (_tryCount >= _maxTryCount) {
        _connectionLost.Raise();
        _downloadCompleted.Raise(request, nullptr);
        return;
    }
    ++_tryCount;
    _willRetry = true;
    StartRoutine(DownloadAndCache());
}

void KivDownloadManager::SetProgress(KivDownloadRequest& request, float progress) {
    _currentProgress = progress;
    request.SetCurrentProgress(progress);
}

void KivDownloadManager::HandleDownloadCompletion(const Request& request, const File& file) {
    if (file) {
        _downloadedFiles.TryAdd(request, file);
    }
}

void KivDownloadManager::RespondDownloadRequest() {
    _downloadCompleted.Unsubscribe(this, &KivDownloadManager::HandleDownloadCompletion);
    // The lock is dropped by hand because a stopped copy may hold it while it polls the empty
    // queue. Both steps come before the event: a listener may start the next batch at once, and
    // stopping later would end its routines too.
    _isLocked = false;
    StopAllRoutines();
    _allDownloadsAreCompleted.Raise(_downloadedFiles);
}

} // namespace quendrix::foundation
