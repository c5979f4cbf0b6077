#pragma once

#include "engine/values/date_time.h"
#include "navigation/popups/popup_view.h"

namespace quendrix::navigation {

/// A popup that prepares its content behind a loading overlay, and appears only when that is done. At the request's
/// deadline it closes unseen.
class AsyncPopupView : public PopupView {
public:
    /// A plain request gets no deadline and the common loading overlay, and loses its callbacks.
    bool OpenPopup(const PopupParamsPtr& params) override;
    /// Both also cancel a preparation that is still running.
    void ClosePopup() override;
    void ClosePopupNow() override;
    /// Does nothing until the popup has opened.
    void CloseButtonClicked() override;

    /// The request of the current opening.
    const AsyncPopupParamsPtr& Parameters() const { return _popupParams; }

protected:
    /// False refuses the opening. `params` is null for a plain request.
    virtual bool CheckRequiredConditions(const AsyncPopupParamsPtr& /*params*/) { return true; }
    /// The preparation. It runs while the object is still switched off; the popup appears when it ends.
    virtual engine::Routine InitializeContent();
    void OnOpened() override;

private:
    void InitiateAsyncOperations();
    engine::Routine WaitTimer();
    void OnContentInitialized(bool isStopped);
    void OnLoadingPopupClosed(const std::string& contentType);
    void CancelPreparation();

    std::string PreparationKey() const { return "InitializeContent" + std::to_string(Id()); }
    std::string TimerKey() const { return "WaitTimer" + std::to_string(Id()); }

    AsyncPopupParamsPtr _popupParams;
    bool _contentInitialized = false;
    bool _popupOpened = false;
    engine::DateTime _toBeClosedAt;
};

} // namespace quendrix::navigation
