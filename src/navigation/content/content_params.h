#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "navigation/content/content_types.h"

namespace quendrix::engine {
class Image;
class Object;
} // namespace quendrix::engine

namespace quendrix::navigation {

using Action = std::function<void()>;

/// Where a request waits: behind the others, or in front of them.
enum class NavigationType : std::uint8_t { Queue = 0, Stack = 1 };
enum class PanelTransitionType : std::uint8_t { None = 0, Slide = 9, Crossfade = 10 };
enum class LocationType : std::uint8_t { Bottom = 0, Left = 1, Top = 2, Right = 3 };

/// The request for a screen. Requests are shared, never copied: a change made while one waits reaches the screen.
/// A screen that needs data derives its own record, and gets it back with `std::dynamic_pointer_cast`.
struct ContentParams {
    ContentParams() = default;
    explicit ContentParams(std::string contentType) : ContentType(std::move(contentType)) {}
    virtual ~ContentParams() = default;

    std::string ContentType;
    std::function<void(bool isSuccess)> CloseCallback;
    Action OpenCallback;
};

/// Derive from it through `PanelParamsOf`.
struct PanelParams : ContentParams {
    explicit PanelParams(std::string contentType,
                         navigation::NavigationType navigationType = navigation::NavigationType::Queue,
                         PanelTransitionType transitionType = PanelTransitionType::None);

    /// A copy of the whole record. Throws rather than slice one that was not derived through `PanelParamsOf`.
    std::shared_ptr<PanelParams> CreateShallowCopy() const;

    PanelTransitionType TransitionType;
    /// For the panel chains; the panel manager does not read it.
    navigation::NavigationType NavigationType;
    /// Set by the panel manager.
    engine::Ref<engine::Image> TransitionImage;

private:
    virtual std::shared_ptr<PanelParams> Copy() const { return std::make_shared<PanelParams>(*this); }
};

/// Makes a panel's own record copyable: `struct QuestPanelParams : PanelParamsOf<QuestPanelParams>`.
template <class Derived, class Base = PanelParams>
struct PanelParamsOf : Base {
    using Base::Base;

private:
    std::shared_ptr<PanelParams> Copy() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

/// Takes the place of a popup's growing in. It must call `completed` once.
using OpeningAnimation = std::function<void(engine::Object& popup, Action completed)>;

struct PopupParams : ContentParams {
    explicit PopupParams(std::string contentType,
                         navigation::NavigationType navigationType = navigation::NavigationType::Queue,
                         OpeningAnimation customOpeningAnimation = {}, bool forceShow = false,
                         bool showBackgroundImage = true);

    /// Both ask for the same popup, whatever their classes.
    bool Equals(const PopupParams& other) const { return ContentType == other.ContentType; }
    /// `Equals`, and of the same class too.
    bool operator==(const PopupParams& other) const;

    navigation::NavigationType NavigationType;
    OpeningAnimation CustomOpeningAnimation;
    /// Opens even over a panel that does not allow this popup.
    bool ForceShow;
    bool ShowBackgroundImage;
    /// Set by the popup manager.
    int SortingOrder = 0;
};

struct AsyncPopupParams : PopupParams {
    static constexpr int kNoDeadline = -1;

    explicit AsyncPopupParams(std::string contentType, int waitTimeInSeconds = kNoDeadline,
                              bool showLoadingOverlay = true, std::string loadingOverlayContentType = {},
                              navigation::NavigationType navigationType = navigation::NavigationType::Queue,
                              OpeningAnimation customOpeningAnimation = {}, bool forceShow = false);
    /// Leaves the record's callbacks behind.
    explicit AsyncPopupParams(const PopupParams& popupParams, int waitTimeInSeconds = kNoDeadline);

    int WaitTimeInSeconds;
    bool ShowLoadingOverlay;
    std::string LoadingOverlayContentType = InGameContentTypes::LoadingOverlay;
};

struct OverlayParams : ContentParams {
    explicit OverlayParams(std::string contentType, bool ignoreCloseButton = false, bool showBackgroundImage = true,
                           bool animationEnabled = true);

    /// Only carried: an overlay that has a close button always shows it.
    bool IgnoreCloseButton;
    bool ShowBackgroundImage;
    bool AnimationEnabled;
};

using ContentParamsPtr = std::shared_ptr<ContentParams>;
using PanelParamsPtr = std::shared_ptr<PanelParams>;
using PopupParamsPtr = std::shared_ptr<PopupParams>;
using AsyncPopupParamsPtr = std::shared_ptr<AsyncPopupParams>;
using OverlayParamsPtr = std::shared_ptr<OverlayParams>;

} // namespace quendrix::navigation
