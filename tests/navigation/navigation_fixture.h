#pragma once

#include "navigation/nav.h"
#include "navigation/widget_host.h"
#include "support/engine_test.h"
#include "support/player_hand.h"

namespace quendrix::navigation {

class FakeWidgetHost final : public WidgetHost {
public:
    void DoAfterInitialized(Action action) override { action(); }
    void RegisterReturnPanel(PanelParamsPtr params) override { returnPanels.push_back(std::move(params)); }
    float RemoteFloat(const std::string& /*key*/, float /*fallback*/) const override { return remoteFloat; }
    bool ChristmasThemeActive() const override { return christmas; }
    bool HalloweenThemeActive() const override { return halloween; }
    void Vibrate() override { ++vibrations; }

    std::vector<PanelParamsPtr> returnPanels;
    float remoteFloat = 0;
    bool christmas = false;
    bool halloween = false;
    int vibrations = 0;
};

/// Runs the game's own managers, with screens made from the kit in place of the game's.
class NavigationTest : public support::EngineTest {
public:
    NavigationTest();

    /// Adds screens to a manager's folder: "panels", "popups" or "overlays".
    static void AddScreens(const std::string& folder, const std::vector<std::string>& contentTypes,
                           const std::string& yaml);
    /// Puts an object on the canvas, at the panels' depth.
    engine::Object& Place(const std::string& yaml);
    template <class T>
    T& Place(const std::string& yaml) {
        return *Place(yaml).GetComponent<T>();
    }
    engine::Object& Find(std::string_view path) const { return *engine::Ref<engine::Object>(_interface->Find(path)); }

    /// Taps where the object is, whether or not it takes the tap.
    void Tap(engine::Object& object) { hand.TapAt(support::PlayerHand::CenterOf(object)); }

    /// Notes "<event> <content type>" for each of a manager's events.
    void Record(ContentManagerBase& manager);
    void Note(std::string entry) { _notes.push_back(std::move(entry)); }
    /// What was noted since the last call.
    std::vector<std::string> Notes() { return std::exchange(_notes, {}); }

    std::shared_ptr<FakeWidgetHost> host = std::make_shared<FakeWidgetHost>();
    support::PlayerHand hand{[this] { RunFrames(); }};

private:
    engine::Ref<engine::Object> _interface;
    std::vector<std::string> _notes;
};

} // namespace quendrix::navigation
