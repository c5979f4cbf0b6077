#pragma once

#include "engine/scene/component.h"
#include "navigation/content/content_params.h"

namespace quendrix::navigation {

/// The base of every screen. Its object starts switched off, so its creation hook runs inside its first `Open`.
class ContentBase : public engine::Component {
public:
    /// The name under which it was last opened.
    const std::string& ContentType() const { return _contentType; }
    /// What it reports on closing: whether the player completed what the screen offers.
    bool IsSuccess() const { return _isSuccess; }
    void SetIsSuccess(bool isSuccess) { _isSuccess = isSuccess; }
    /// Whether it can read its data from the request. A view that needs a record of its own refuses any other, and
    /// its manager then leaves it closed.
    virtual bool Accepts(const ContentParams& /*params*/) const { return true; }

    engine::Event<>& Opening() { return _opening; }
    engine::Event<>& Opened() { return _opened; }
    engine::Event<bool>& Closed() { return _closed; }

    /// Takes the content type and the callbacks of a request.
    void Initialize(const ContentParams& params);
    /// Only hides the object. A screen's close must end in `OnClosed`, or its manager waits for ever.
    virtual void Close();

protected:
    /// Initialises, shows the object and raises `Opening`.
    void Open(const ContentParams& params);
    void OnOpening() { _opening.Raise(); }
    /// Raises `Opened`, then calls the request's callback.
    virtual void OnOpened();
    /// Raises `Closed`, then calls the request's callback.
    virtual void OnClosed();

    Action OpenCallback;
    std::function<void(bool isSuccess)> CloseCallback;

private:
    std::string _contentType;
    bool _isSuccess = false;
    engine::Event<> _opening;
    engine::Event<> _opened;
    engine::Event<bool> _closed;
};

} // namespace quendrix::navigation
