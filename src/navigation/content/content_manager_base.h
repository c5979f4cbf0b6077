#pragma once

#include <typeinfo>

#include "foundation/collections/serializable_dictionary.h"
#include "navigation/content/content_base.h"

namespace quendrix::navigation {

/// Shows one view at a time, chosen by its content type.
///
/// Besides the views that are registered with it, it has one for every template `<folder>/<content type>`, which it
/// builds when it is first asked for; so start-up does not pay for screens that are never opened.
class ContentManagerBase : public engine::Component {
public:
    using ContentDefinitionDictionary =
        foundation::utility::SerializableDictionary<std::string, engine::Ref<ContentBase>>;
    using UiVariationsDictionary =
        foundation::utility::SerializableDictionary<std::string, ContentDefinitionDictionary>;
    /// Carries a content type.
    using ContentEvent = engine::Event<const std::string&>;

    /// The only variation in which views are looked up.
    static constexpr const char* kDefaultVariation = "Default";

    void Describe(engine::Fields& fields) override;

    /// The views that have been registered or built so far.
    const ContentDefinitionDictionary& Definitions() const { return _variations.At(kDefaultVariation); }
    /// Throws for a content type that the variation has already.
    void AddDefinition(const std::string& contentType, engine::Ref<ContentBase> content,
                       const std::string& variation = kDefaultVariation);
    /// Builds every view of the folder that is not built yet.
    void BuildAll();
    /// The view of exactly this class; throws unless there is just one. It builds every view: prefer a lookup by name.
    template <class T>
    T& GetDefinition() {
        return dynamic_cast<T&>(DefinitionOf(typeid(T)));
    }

    /// Both are empty while nothing is shown.
    const ContentParamsPtr& ActiveParams() const { return _activeParams; }
    engine::Ref<ContentBase> ActiveView() const { return _activeView; }
    bool CompareActiveContentType(const std::string& contentType) const;

    /// Raises `Closing`; each manager then closes its view.
    virtual void Close();
    /// Runs the action one physics step after the view has closed, or at once when none is shown. Of several calls
    /// during one closing, the last one's action runs.
    void CloseAndDo(Action onClosed);

    /// Any manager made a view its active one.
    static ContentEvent& ActiveContentTypeChanged();
    ContentEvent& Opening() { return _opening; }
    ContentEvent& ActiveViewChanged() { return _activeViewChanged; }
    ContentEvent& Opened() { return _opened; }
    /// Not raised when a view closes itself.
    ContentEvent& Closing() { return _closing; }
    /// The manager is idle by then.
    ContentEvent& Closed() { return _closed; }

protected:
    /// Makes the requested view the active one without opening it; null when there is no such view. A view that was
    /// active stays on screen, no longer tracked.
    virtual ContentBase* Initialize(const ContentParamsPtr& params);
    virtual void ContentOpened();
    virtual void ContentClosed(bool isSuccess);

    /// Throws `std::out_of_range` when there is no such view.
    ContentBase& GetView(const std::string& contentType);
    /// Whether the request is null, or names a view that cannot read it; either is logged as an error.
    bool Refuses(const ContentParams* params);

private:
    ContentBase* FindView(const std::string& contentType);
    ContentBase& DefinitionOf(const std::type_info& type);
    void ReleaseActiveView();
    void OnPreviousContentClosed();

    UiVariationsDictionary _variations{{kDefaultVariation, {}}};
    std::string _folder;
    engine::Ref<engine::Object> _container;

    ContentParamsPtr _activeParams;
    engine::Ref<ContentBase> _activeView;
    Action _doAfterCloseAction;

    ContentEvent _opening;
    ContentEvent _activeViewChanged;
    ContentEvent _opened;
    ContentEvent _closing;
    ContentEvent _closed;
};

} // namespace quendrix::navigation
