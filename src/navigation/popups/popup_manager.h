#pragma once

#include <optional>

#include "engine/core/color.h"
#include "navigation/content/content_manager_base.h"
#include "navigation/popups/popup_view.h"
#include "navigation/popups/stack_queue.h"

namespace quendrix::engine {
class Graphic;
} // namespace quendrix::engine

namespace quendrix::navigation {

/// Keeps a wait list of popups and opens them one at a time; reached as `Nav::Popup()`. The front one opens at the
/// end of a frame in which no popup is shown, no panel change is under way and the shown panel allows it.
class PopupManager : public ContentManagerBase {
public:
    /// Content types of popups.
    using ListContainer = std::vector<std::string>;
    /// Despite its name, what each listed panel allows. A panel that is not listed allows every popup.
    using PanelBlackListDictionary = foundation::utility::SerializableDictionary<std::string, ListContainer>;

    void Describe(engine::Fields& fields) override;

    engine::Ref<PopupView> ActivePopupView() const { return dynamic_cast<PopupView*>(ActiveView().Get()); }
    /// Throws when there is no such popup.
    PopupView& GetPopupView(const std::string& contentType) { return dynamic_cast<PopupView&>(GetView(contentType)); }
    int CurrentOrder() const { return _parentOrder + 5; }

    /// Puts a request on the wait list. While it could not open, it goes to the front whatever it asked for.
    /// A null request, or one that its popup cannot read, is refused and logged as an error.
    void Register(PopupParamsPtr params);
    void Register(const std::string& contentType, NavigationType navigationType = NavigationType::Stack,
                  OpeningAnimation customOpenningAnimation = {});
    bool IsQueueStackEmpty() const { return _waitStackQueue.Count() == 0; }
    bool ExistsInQueue(const std::string& contentType) const;
    void EmptyQueue() { _waitStackQueue.Clear(); }

    /// Whether the front popup may open. With `shouldRegisterForPanelOpen`, a panel that does not allow it puts the
    /// wait list to sleep until the next panel opens.
    bool ShouldOpen(bool shouldRegisterForPanelOpen = false);
    /// False during a panel change.
    bool ShouldOpenPopup() const { return _shouldOpenPopup; }
    void SetShouldOpenPopup(bool shouldOpen) { _shouldOpenPopup = shouldOpen; }
    bool BlockedByTutorial() const { return _blockedByTutorial; }
    void SetBlockedByTutorial(bool blocked) { _blockedByTutorial = blocked; }

    /// Opens at once, past the wait list and every check. Null when there is no such popup or it refuses.
    ContentBase* Open(const std::string& contentType, NavigationType navigationType = NavigationType::Stack);

    void Close() override;
    /// Without the animation.
    void CloseNow();
    /// These two close only a popup of that content type.
    void Close(const std::string& contentType);
    void CloseNow(const std::string& contentType);
    void CloseButtonClicked();

    void SetRaycastBlockerActive(bool active) { _popupRaycastBlocker->SetActive(active); }

    /// A request was admitted, and is about to be placed.
    engine::Event<>& IncomingPopupScreen() { return _incomingPopupScreen; }
    /// The wait list looked for its next popup and was empty.
    engine::Event<>& AllPopupsClosed() { return _allPopupsClosed; }

protected:
    void OnCreate() override;
    void ContentClosed(bool isSuccess) override;

private:
    bool IsBlacklisted(const ContentParamsPtr& params) const;
    bool IsDuplicate(const PopupParamsPtr& params) const;
    void RestartWaitList(bool skipAnimations = false);
    engine::Routine OpenFromQueue(bool skipAnimations);
    void WaitForNextPanel();
    bool WaitForPanelAnimations();
    void PanelOnOpened();
    void OnAllPanelAnimationsFinished();
    ContentBase* Open(const PopupParamsPtr& params);
    void UpdateBackground(bool showBackgroundImage = true);

    PanelBlackListDictionary _panelBlackListDictionary;
    ListContainer _noDuplicateList;
    engine::Ref<engine::Graphic> _backgroundImage;
    engine::Ref<engine::Object> _popupRaycastBlocker;
    /// The background's colour when it was last shown from hidden, set back when it is hidden; none before, or once
    /// set back, so that a colour given to the hidden background is kept.
    std::optional<engine::Color> _initialBackgroundColor;

    StackQueue<PopupParamsPtr> _waitStackQueue;
    int _parentOrder = 0;
    bool _blockedByTutorial = false;
    bool _shouldOpenPopup = true;

    engine::Event<> _incomingPopupScreen;
    engine::Event<> _allPopupsClosed;
};

} // namespace quendrix::navigation
