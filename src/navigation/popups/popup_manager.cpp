/*
 * Keeps popup requests in a waiting list and opens them one after another when the panel and the
 * blocking flags permit. `Register` files a request and restarts the single coroutine
 * `OpenFromQueue`, which waits for permission, then for the panel's entry animations, and opens
 * the next request. `ContentClosed` restarts it after each popup, so the list keeps moving. A
 * popup forbidden on the current panel makes the manager wait for the panel manager's `Opened`
 * event instead. `Open` can also be called directly and bypasses the list.
 */
#include "navigation/popups/popup_manager.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "navigation/nav.h"
#include "navigation/panels/panel_animations_handler.h"

namespace quendrix::navigation {
namespace {

using foundation::CoroutineController;

constexpr const char* kWaitListKey = "PopupManagerOpenFromQueue";

bool Lists(const PopupManager::ListContainer& list, const std::string& contentType) {
    return std::ranges::find(list, contentType) != list.end();
}

// Null when no panel is shown or when the shown one does not play entry animations.
IPanelAnimationsHandler* AnimatedPanel() {
    return dynamic_cast<IPanelAnimationsHandler*>(Nav::Panel()->ActiveView().Get());
}

} // namespace

void PopupManager::Describe(engine::Fields& fields) {
    ContentManagerBase::Describe(fields);
    fields.Required("backgroundImage", _backgroundImage);
    fields.Required("popupRaycastBlocker", _popupRaycastBlocker);
    fields.Optional("allowedPopups", _panelBlackListDictionary);
    fields.Optional("noDuplicateList", _noDuplicateList);
    fields.Optional("blockedByTutorial", _blockedByTutorial);
}

void PopupManager::OnCreate() {
    if (const auto* canvas = GetComponent<engine::Canvas>()) {
        _parentOrder = canvas->SortingOrder();
    }
}

void PopupManager::Register(PopupParamsPtr params) {
    if (Refuses(params.get())) {
        return;
    }
    // Dropped before the incoming event is raised, so listeners hear nothing of a duplicate.
    if (IsDuplicate(params)) {
        return;
    }
    _incomingPopupScreen.Raise();
    // A request that cannot open now is put on the stack, whatever navigation type it asked for.
    // `ShouldOpen` judges here by what was waiting before this request was added.
    if (IsBlacklisted(params) || !ShouldOpen()) {
        params->NavigationType = NavigationType::Stack;
    }
    if (params->NavigationType == NavigationType::Stack) {
        _waitStackQueue.Push(std::move(params));
    } else {
        _waitStackQueue.Enqueue(std::move(params));
    }
    // Restarted even while a popup is shown; the coroutine then ends without opening, and the
    // closing of that popup starts it again.
    RestartWaitList();
}

void PopupManager::Register(const std::string& contentType, NavigationType navigationType,
                            OpeningAnimation customOpenningAnimation) {
    Register(std::make_shared<PopupParams>(contentType, navigationType, std::move(customOpenningAnimation)));
}

bool PopupManager::ExistsInQueue(const std::string& contentType) const {
    return _waitStackQueue.CheckIfExists(std::make_shared<PopupParams>(contentType));
}

// Types outside the no-duplicate list may wait many times over. A listed type is refused while it
// is shown or already waiting.
bool PopupManager::IsDuplicate(const PopupParamsPtr& params) const {
    return Lists(_noDuplicateList, params->ContentType) &&
           (CompareActiveContentType(params->ContentType) || _waitStackQueue.CheckIfExists(params));
}

bool PopupManager::IsBlacklisted(const ContentParamsPtr& params) const {
    const auto panel = Nav::Panel()->ActiveView();
    // Despite its name the dictionary holds the popups a panel allows. If panel A lists X alone, Y
    // is blocked on A and X is not. A panel without an entry blocks nothing, and neither does a
    // missing panel or request.
    const ListContainer* allowed = params && panel ? _panelBlackListDictionary.Find(panel->ContentType()) : nullptr;
    return allowed != nullptr && !Lists(*allowed, params->ContentType);
}

bool PopupManager::ShouldOpen(bool shouldRegisterForPanelOpen) {
    const bool allowed = !_blockedByTutorial && _shouldOpenPopup;
    const PopupParamsPtr front = _waitStackQueue.PeekStack();
    // A forced request passes over the panel's list, but not over the tutorial block or
    // `_shouldOpenPopup`.
    if (allowed && front && front->ForceShow) {
        return true;
    }
    // When the panel's list is no obstacle, the two flags alone decide, and no wait for a panel is
    // set up.
    if (!IsBlacklisted(ActiveParams()) && !IsBlacklisted(front)) {
        return allowed;
    }
    if (shouldRegisterForPanelOpen) {
        WaitForNextPanel();
    }
    return false;
}

void PopupManager::RestartWaitList(bool skipAnimations) {
    // The shared key with the override keeps one such coroutine at a time, so two restarts in a
    // frame do not open two popups.
    CoroutineController::StartCoroutine(OpenFromQueue(skipAnimations), kWaitListKey, /*overrideIfExists=*/true);
}

engine::Routine PopupManager::OpenFromQueue(bool skipAnimations) {
    // Waits for the end of a frame at least once, even if opening is allowed at the first check.
    // While just the flags forbid it, the check is repeated each frame.
    for (bool mayOpen = false; !mayOpen;) {
        mayOpen = ShouldOpen(/*shouldRegisterForPanelOpen=*/true);
        co_await engine::WaitForEndOfFrame();
    }
    // Ending here loses nothing: the closing of the active popup, or the end of the panel's
    // animations, starts the coroutine again.
    if (ActiveView() || (!skipAnimations && WaitForPanelAnimations())) {
        co_return;
    }
    // Set before the request is taken off the list, so input is already blocked when the last
    // waiting popup opens.
    SetRaycastBlockerActive(!IsQueueStackEmpty());
    if (IsQueueStackEmpty()) {
        _allPopupsClosed.Raise();
    } else if (Open(_waitStackQueue.Pop()) == nullptr && !ActiveView()) {
        // There is no such popup, so no closing will move the list on or lift the blocker.
        UpdateBackground();
        RestartWaitList();
    }
}

void PopupManager::WaitForNextPanel() {
    // The panel must take input again, or the user might not be able to leave it for one that
    // allows the popup.
    SetRaycastBlockerActive(false);
    // Removed first so that repeated waits leave one subscription.
    Nav::Panel()->Opened().Unsubscribe(this, &PopupManager::PanelOnOpened);
    Nav::Panel()->Opened().Subscribe(this, &PopupManager::PanelOnOpened);
    // Ends the polling for this panel; `PanelOnOpened` starts it anew.
    CoroutineController::StopCoroutine(kWaitListKey);
}

void PopupManager::PanelOnOpened() {
    Nav::Panel()->Opened().Unsubscribe(this, &PopupManager::PanelOnOpened);
    RestartWaitList();
}

// True means that the wait has been set up and the caller should end;
// `OnAllPanelAnimationsFinished` takes over from there.
bool PopupManager::WaitForPanelAnimations() {
    IPanelAnimationsHandler* panel = AnimatedPanel();
    if (panel == nullptr || panel->IsAnimationsFinished()) {
        return false;
    }
    panel->AllAnimationsFinished().Subscribe(this, &PopupManager::OnAllPanelAnimationsFinished);
    return true;
}

void PopupManager::OnAllPanelAnimationsFinished() {
    if (IPanelAnimationsHandler* panel = AnimatedPanel()) {
        panel->AllAnimationsFinished().Unsubscribe(this, &PopupManager::OnAllPanelAnimationsFinished);
    }
    // The animations have just been waited for, so the new run does not ask about them again.
    RestartWaitList(/*skipAnimations=*/true);
}

ContentBase* PopupManager::Open(const std::string& contentType, NavigationType navigationType) {
    return Open(std::make_shared<PopupParams>(contentType, navigationType));
}

ContentBase* PopupManager::Open(const PopupParamsPtr& params) {
    ContentBase* view = Initialize(params);
    if (view == nullptr) {
        return nullptr;
    }
    // Set before `OpenPopup`, so the view finds its order in the request.
    params->SortingOrder = CurrentOrder();
    if (!ActivePopupView()->OpenPopup(params)) {
        // The view refused the opening, and the background is left as it was.
        return nullptr;
    }
    UpdateBackground(params->ShowBackgroundImage);
    return view;
}

void PopupManager::UpdateBackground(bool showBackgroundImage) {
    engine::Object& background = _backgroundImage->GetObject();
    // Stays up between two popups. If A closes while B waits and may open, the background remains
    // for B; if nothing waits, or B is blocked, it is hidden and the input blocker lifted.
    if (!ActiveView() && (IsQueueStackEmpty() || !ShouldOpen())) {
        if (_initialBackgroundColor) {
            _backgroundImage->SetColor(*std::exchange(_initialBackgroundColor, std::nullopt));
        }
        SetRaycastBlockerActive(false);
        background.SetActive(false);
    } else if (showBackgroundImage && !background.IsActiveSelf()) {
        // A popup without the background leaves it hidden and its colour alone: a colour cleared there would be the
        // one kept when the next popup shows it.
        _initialBackgroundColor = _backgroundImage->Color();
        background.SetActive(true);
    }
}

void PopupManager::Close() {
    ContentManagerBase::Close();
    if (const auto popup = ActivePopupView()) {
        popup->ClosePopup();
    }
}

void PopupManager::CloseNow() {
    ContentManagerBase::Close();
    if (const auto popup = ActivePopupView()) {
        popup->ClosePopupNow();
    }
}

void PopupManager::Close(const std::string& contentType) {
    if (CompareActiveContentType(contentType)) {
        Close();
    }
}

void PopupManager::CloseNow(const std::string& contentType) {
    if (CompareActiveContentType(contentType)) {
        CloseNow();
    }
}

void PopupManager::CloseButtonClicked() {
    if (const auto popup = ActivePopupView()) {
        popup->CloseButtonClicked();
    }
}

void PopupManager::ContentClosed(bool /*isSuccess*/) {
    ContentManagerBase::ContentClosed(false);
    // Put off until after a physics step and judged by the state at that time: a popup opened in
    // the meantime counts as active, keeps the background and makes the restarted list wait.
    CoroutineController::DoAfterFixedUpdate(engine::Bind(this, [this] {
        UpdateBackground();
        RestartWaitList();
    }));
}

} // namespace quendrix::navigation
