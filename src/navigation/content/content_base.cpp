#include "navigation/content/content_base.h"

namespace quendrix::navigation {

void ContentBase::Initialize(const ContentParams& params) {
    _contentType = params.ContentType;
    CloseCallback = params.CloseCallback;
    OpenCallback = params.OpenCallback;
}

void ContentBase::Open(const ContentParams& params) {
    Initialize(params);
    GetObject().SetActive(true);
    OnOpening();
}

void ContentBase::Close() {
    GetObject().SetActive(false);
}

// The callbacks are copied first: a handler may open this view again, which replaces them.

void ContentBase::OnOpened() {
    const auto callback = OpenCallback;
    _opened.Raise();
    if (callback) {
        callback();
    }
}

void ContentBase::OnClosed() {
    const auto callback = CloseCallback;
    const bool isSuccess = _isSuccess;
    _closed.Raise(isSuccess);
    if (callback) {
        callback(isSuccess);
    }
}

} // namespace quendrix::navigation
