/*
 * Sets up the interface with its panel, popup and overlay managers, and points each at a test
 * folder filled with simple screens. Tests place objects under the panels and read the managers'
 * events as notes.
 */
#include "navigation/navigation_fixture.h"

#include "engine/assets/assets.h"
#include "navigation/component_types.h"

namespace quendrix::navigation {

NavigationTest::NavigationTest() {
    // The component types and the host are in place before the interface is loaded, since its
    // template is built from such components.
    navigation::AddComponentTypes(Types());
    engine::Provide<WidgetHost>(host);
    _interface = &Load(R"(
        template: scenes/interface_root
        overrides:
          Panels: {PanelManager: {folder: test/panels}}
          Popups: {PopupManager: {folder: test/popups}}
          Overlays: {OverlayManager: {folder: test/overlays}})");
    // These can come after the load, because a manager builds a screen when it is first asked for.
    AddScreens("panels", {"MainMenuPanel", "InGamePanel", "QuestPanel"}, "template: ui/panel");
    AddScreens("popups", {"A", "B", "C", "EnergyPopup"}, "template: ui/popup");
    AddScreens("overlays", {"LoadingOverlay", "NoInternetOverlay"}, "template: ui/overlay");
}

void NavigationTest::AddScreens(const std::string& folder, const std::vector<std::string>& contentTypes,
                                const std::string& yaml) {
    for (const std::string& contentType : contentTypes) {
        // The popup "A", for example, becomes `test/popups/A.yaml`. All the names in one call
        // share the same content.
        engine::Assets::AddText(fmt::format("test/{}/{}.yaml", folder, contentType), yaml);
    }
}

engine::Object& NavigationTest::Place(const std::string& yaml) {
    engine::Object& object = MakeTemplate(yaml).Instantiate(&Find("Panels"));
    // Lets the new object start up and be laid out, so that a caller can tap it at once.
    RunFrames();
    return object;
}

void NavigationTest::Record(ContentManagerBase& manager) {
    const auto record = [this](ContentManagerBase::ContentEvent& event, const std::string& name) {
        // `name` is captured by value because the handler outlives this call.
        event.Subscribe(this, [this, name](const std::string& contentType) { Note(name + " " + contentType); });
    };
    record(manager.Opening(), "opening");
    record(manager.Opened(), "opened");
    record(manager.Closing(), "closing");
    record(manager.Closed(), "closed");
}

} // namespace quendrix::navigation
