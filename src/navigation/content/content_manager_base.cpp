/*
 * Finds views by content type, builds them from a template folder on demand, and tracks the one
 * that is active. A request passes through Refuses and FindView into Initialize, which lets go of
 * the former view, stores the new one with its params and listens to its Opened and Closed events.
 * ContentOpened and ContentClosed pass those events on under the content type. Nothing here shows
 * or hides a view: Initialize only returns it, and Close only raises an event. The active view and
 * its params are set and cleared together.
 */
#include "navigation/content/content_manager_base.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/template.h"
#include "foundation/scheduler/coroutine_controller.h"

namespace quendrix::navigation {
namespace {

// ActiveContentTypeChanged is static and has no manager to keep its event in, so the event lives
// here, shared by them all.
struct Statics {
    ContentManagerBase::ContentEvent activeContentTypeChanged;
};

} // namespace

ContentManagerBase::ContentEvent& ContentManagerBase::ActiveContentTypeChanged() {
    return engine::State<Statics>().activeContentTypeChanged;
}

void ContentManagerBase::Describe(engine::Fields& fields) {
    fields.Optional("variations", _variations);
    // Views built from the folder are parented to the container, so it is required only when a
    // folder is given.
    if (fields.Optional("folder", _folder)) {
        fields.Required("container", _container);
    }
    // Definitions looks this entry up with At, so it must exist even when the data lists only
    // other variations.
    _variations.TryAdd(kDefaultVariation, {});
}

void ContentManagerBase::AddDefinition(const std::string& contentType, engine::Ref<ContentBase> content,
                                       const std::string& variation) {
    _variations[variation].Add(contentType, std::move(content));
}

void ContentManagerBase::BuildAll() {
    if (_folder.empty()) {
        return;
    }
    for (const std::string& name : engine::Assets::List(_folder)) {
        // Cuts the folder and the slash off each listed name. With the folder "ui/popups", 9
        // characters long, it drops 10, and "ui/popups/MyPopup" becomes "MyPopup".
        FindView(name.substr(_folder.size() + 1));
    }
}

// A registered view wins over a template of the same name, and its entry is returned as it stands,
// even if the reference has become empty. Null means that neither was found.
ContentBase* ContentManagerBase::FindView(const std::string& contentType) {
    if (const auto* known = Definitions().Find(contentType)) {
        return known->Get();
    }
    const engine::Template source(_folder + "/" + contentType);
    if (_folder.empty() || !engine::Assets::Exists(source.Name() + ".yaml")) {
        return nullptr;
    }
    engine::Object& object = source.Instantiate({.parent = _container.Get(), .active = false});
    object.SetName(contentType);
    auto* view = object.GetComponent<ContentBase>();
    if (view == nullptr) {
        engine::Assets::Data(source.Name()).Fail("a screen needs a view component on its root");
    }
    // Later lookups now return this same object, so a view is reused between openings and keeps
    // its state.
    AddDefinition(contentType, view);
    return view;
}

ContentBase& ContentManagerBase::GetView(const std::string& contentType) {
    ContentBase* view = FindView(contentType);
    if (view == nullptr) {
        throw std::out_of_range("No view is registered as " + contentType);
    }
    return *view;
}

ContentBase& ContentManagerBase::DefinitionOf(const std::type_info& type) {
    BuildAll();
    auto views = Definitions().Values();
    // Compares the exact class, so asking for PopupView does not find a MyPopup. Two MyPopup views
    // under different names leave two entries, and the lookup throws.
    std::erase_if(views, [&](const engine::Ref<ContentBase>& entry) {
        const ContentBase* view = entry.Get();
        return view == nullptr || typeid(*view) != type;
    });
    if (views.size() != 1) {
        throw std::out_of_range("There is not exactly one view of the class " + engine::TypeName(type));
    }
    return *views.front();
}

bool ContentManagerBase::CompareActiveContentType(const std::string& contentType) const {
    // The view takes its name from a request in its own Initialize. Until that has run for a new
    // request, this still compares the name from the previous one.
    return _activeView && _activeView->ContentType() == contentType;
}

bool ContentManagerBase::Refuses(const ContentParams* params) {
    if (params == nullptr) {
        engine::Log::Error(fmt::format("{} was asked to show nothing", engine::TypeName(typeid(*this))));
        return true;
    }
    const ContentBase* view = FindView(params->ContentType);
    // An unknown name does not count as refused. Initialize then returns null for it, and nothing
    // is logged here.
    if (view == nullptr || view->Accepts(*params)) {
        return false;
    }
    engine::Log::Error(fmt::format("{} cannot open with a request of the class {}", params->ContentType,
                                   engine::TypeName(typeid(*params))));
    return true;
}

ContentBase* ContentManagerBase::Initialize(const ContentParamsPtr& params) {
    if (Refuses(params.get())) {
        return nullptr;
    }
    ContentBase* view = FindView(params->ContentType);
    if (view == nullptr) {
        return nullptr;
    }
    // Raised before the switch, so listeners still find the former view active; the two change
    // events below come after it. A refused or unknown request returns earlier and leaves the
    // active view alone.
    _opening.Raise(params->ContentType);
    // Without this, the former view's later Closed would clear the new one. It also prevents a
    // double subscription when the same view is requested again.
    ReleaseActiveView();
    _activeParams = params;
    _activeView = view;
    // Views are built in no fixed order, and this one must not lie under one that stays on screen.
    view->GetObject().SetAsLastSibling();
    _activeViewChanged.Raise(params->ContentType);
    ActiveContentTypeChanged().Raise(params->ContentType);
    view->Opened().Subscribe(this, &ContentManagerBase::ContentOpened);
    view->Closed().Subscribe(this, &ContentManagerBase::ContentClosed);
    return view;
}

void ContentManagerBase::ReleaseActiveView() {
    if (_activeView) {
        _activeView->Opened().Unsubscribe(this, &ContentManagerBase::ContentOpened);
        _activeView->Closed().Unsubscribe(this, &ContentManagerBase::ContentClosed);
    }
    _activeParams = nullptr;
    _activeView = nullptr;
}

void ContentManagerBase::ContentOpened() {
    if (_activeView) {
        // Each Initialize leads to at most one report of opening.
        _activeView->Opened().Unsubscribe(this, &ContentManagerBase::ContentOpened);
        // Copied because a listener may close or replace the view, which resets the params.
        const std::string contentType = _activeParams->ContentType;
        _opened.Raise(contentType);
    }
}

void ContentManagerBase::ContentClosed(bool /*isSuccess*/) {
    if (_activeView) {
        const std::string contentType = _activeParams->ContentType;
        // Must come before the event: a listener may open the next view, and releasing afterwards
        // would drop that one.
        ReleaseActiveView();
        _closed.Raise(contentType);
    }
}

void ContentManagerBase::Close() {
    if (_activeView) {
        const std::string contentType = _activeView->ContentType();
        _closing.Raise(contentType);
    }
}

void ContentManagerBase::CloseAndDo(Action onClosed) {
    if (!_activeView) {
        if (onClosed) {
            onClosed();
        }
        return;
    }
    // An empty action leaves one stored by an earlier call in place.
    if (onClosed) {
        _doAfterCloseAction = std::move(onClosed);
    }
    // Subscribed before Close, since a view may finish closing within that call.
    _closed.Subscribe(this, &ContentManagerBase::OnPreviousContentClosed);
    Close();
}

void ContentManagerBase::OnPreviousContentClosed() {
    _closed.Unsubscribe(this, &ContentManagerBase::OnPreviousContentClosed);
    foundation::CoroutineController::DoAfterFixedUpdate(engine::Bind(this, [this] {
        // The slot is emptied before the action runs. If the action calls CloseAndDo itself, the
        // follow-up it stores there is not wiped afterwards.
        if (const Action action = std::exchange(_doAfterCloseAction, nullptr)) {
            action();
        }
    }));
}

} // namespace quendrix::navigation
