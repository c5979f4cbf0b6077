#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/values/ordered_map.h"
#include "foundation/download/kiv_downloaded_file.h"

namespace quendrix::engine {
class HttpCall;
}

namespace quendrix::foundation {

/// One file to fetch. Requests are told apart by identity, not by address.
class KivDownloadRequest {
public:
    static constexpr int kUnknownSize = -1;

    explicit KivDownloadRequest(std::string uri, int version = 0, int fileSize = kUnknownSize, bool isSilenced = false,
                                std::function<void(float)> downloadProgressCallback = {});

    float CurrentProgress() const { return _currentProgress; }
    /// Tells the callback.
    void SetCurrentProgress(float progress);

    std::string Uri;
    int Version;
    int FileSize;
    /// The file is downloaded but not handed out.
    bool IsSilenced;
    std::function<void(float)> DownloadProgressCallback;

private:
    float _currentProgress = 0;
};

/// Downloads a batch of files one after another, with retries. A bundle that arrives is kept in `KivCache` under its
/// address and version, and its request then counts as a success even when the server fails.
class KivDownloadManager final : public engine::Component {
public:
    using Request = std::shared_ptr<KivDownloadRequest>;
    using File = std::shared_ptr<KivDownloadedFile>;
    using Files = engine::OrderedMap<Request, File>;

    void Describe(engine::Fields& fields) override;

    /// Starts a batch in place of whatever is queued. False, and nothing is done, while a download is under way.
    bool DownloadFiles(const std::vector<Request>& requests);
    /// Adds to the queue, unless this very request is in it.
    void DownloadFile(const Request& request);
    /// After a final failure: gives the same request one more attempt.
    void ContinueDownloadAndCache();

    /// The size of what is still queued, and of what has arrived; -1 when a request's size is unknown.
    int GetTotalDownloadSize() const;
    int GetDownloadedFileSize() const;
    /// The second over the first; -1 when either is unknown or nothing is queued.
    float GetTotalDownloadProgress() const;

    const Request& CurrentDownloadRequest() const { return _currentDownloadRequest; }
    float CurrentProgress() const { return _currentProgress; }

    /// The file is null for a silenced request, for unusable content and after a final failure.
    engine::Event<Request, File>& DownloadCompleted() { return _downloadCompleted; }
    engine::Event<Files>& AllDownloadsAreCompleted() { return _allDownloadsAreCompleted; }
    /// A file has failed its last attempt. It stays at the head of the queue, so the batch does not end.
    engine::Event<>& ConnectionLost() { return _connectionLost; }

private:
    void OnDestroy() override;

    /// Several copies may wait at once; the lock lets one of them make an attempt.
    engine::Routine DownloadAndCache();
    engine::Routine FollowProgress(Request request, std::shared_ptr<engine::HttpCall> call);
    engine::Routine ControlLoop();

    void Succeed(const Request& request, const engine::HttpResponse& response);
    void Fail(const Request& request);
    void SetProgress(KivDownloadRequest& request, float progress);
    void HandleDownloadCompletion(const Request& request, const File& file);
    void RespondDownloadRequest();

    engine::Event<Request, File> _downloadCompleted;
    engine::Event<Files> _allDownloadsAreCompleted;
    engine::Event<> _connectionLost;

    /// The real seconds over which progress is compared to notice a stall.
    float _timeoutDuration = 0;
    /// Retries after the first attempt.
    int _maxTryCount = 0;

    /// The head is the one in progress.
    std::deque<Request> _downloadQueue;
    Files _downloadedFiles;
    Request _currentDownloadRequest;
    std::shared_ptr<engine::HttpCall> _call;
    float _currentProgress = 0;
    int _tryCount = 0;
    bool _isLocked = false;
    bool _willRetry = false;
};

} // namespace quendrix::foundation
