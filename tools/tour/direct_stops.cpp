/*
 * Registers one test that visits the views of the panel, popup and overlay managers in two passes,
 * using names gathered from their definitions. The first opens the views missing from Drawn(), the
 * set that the flows fill too, so the test has to run after them. The second sends a bare request
 * to the views that do not accept one, and checks that nothing has come on show. Both restart the
 * game before each view they open, so that one view does not start from what another left behind.
 */
#include "tour/direct_stops.h"

#include <fmt/format.h>

#include "navigation/nav.h"
#include "tour/tour.h"

namespace quendrix::tour {
namespace {

using navigation::ContentManagerBase;
using navigation::Nav;

enum class Manager { Panel, Popup, Overlay };

/// Every view that the three managers know: those of their folders and those registered with them.
std::vector<std::pair<Manager, std::string>> AllViews() {
    std::vector<std::pair<Manager, std::string>> views;
    const auto add = [&](Manager manager, ContentManagerBase& content) {
        content.BuildAll();
        for (const auto& [contentType, view] : content.Definitions()) {
            // The name is copied, so the list does not point into a manager while the loops
            // restart the game.
            views.emplace_back(manager, contentType);
        }
    };
    add(Manager::Panel, *Nav::Panel());
    add(Manager::Popup, *Nav::Popup());
    add(Manager::Overlay, *Nav::Overlay());
    return views;
}

class DirectStops final : public Tour {
public:
    void TestBody() override {
        Launch();
        for (const auto& [manager, contentType] : AllViews()) {
            if (Drawn().contains(contentType)) {
                continue;
            }
            fmt::print("Opening {} directly: no flow of the tour reaches it\n", contentType);
            // Flushed before the view is opened, so that the last line printed names the view if
            // the process dies on it.
            std::fflush(stdout);
            Restart();
            RunFor(2);
            try {
                Open(manager, contentType);
                WaitFor(
                    contentType, [&] { return IsOnShow(contentType); }, 5);
                RunFor(1.5);
                // Asked again because the view may have been drawn by itself while the game ran.
                if (!Drawn().contains(contentType)) {
                    Drawn().insert(contentType);
                    Scene(contentType);
                }
            } catch (const std::exception& error) {
                // The failure is noted and the loop goes on, so one broken view does not hide the
                // rest.
                ADD_FAILURE() << contentType << " cannot be opened on its own: " << error.what();
            }
        }
        // A view that reads a record of its own must turn a plain request away and leave the game running.
        auto picky = AllViews();
        // The filter runs to its end before the next restart, so the definitions are asked in a
        // running game.
        std::erase_if(picky, [](const auto& view) { return !RefusesPlainRequest(view.first, view.second); });
        for (const auto& [manager, contentType] : picky) {
            fmt::print("Opening {} with a plain request, which it must refuse\n", contentType);
            std::fflush(stdout);
            Restart();
            RunFor(2);
            // The menu is on show already, and stays so.
            const bool wasOnShow = IsOnShow(contentType);
            Open(manager, contentType);
            RunFor(1.5);
            EXPECT_EQ(IsOnShow(contentType), wasOnShow) << contentType << " opened without its own record";
        }
    }

private:
    static bool IsOnShow(const std::string& contentType) {
        return Panel() == contentType || Popup() == contentType || Overlay() == contentType;
    }

    // Only asks the definition and opens nothing. The name must come from the same manager, as it
    // is looked up in that manager's definitions.
    static bool RefusesPlainRequest(Manager manager, const std::string& contentType) {
        switch (manager) {
            case Manager::Panel:
                return !Nav::Panel()->Definitions().At(contentType)->Accepts(navigation::PanelParams(contentType));
            case Manager::Popup:
                return !Nav::Popup()->Definitions().At(contentType)->Accepts(navigation::PopupParams(contentType));
            case Manager::Overlay:
                return !Nav::Overlay()->Definitions().At(contentType)->Accepts(navigation::OverlayParams(contentType));
        }
        return false;
    }

    static void Open(Manager manager, const std::string& contentType) {
        switch (manager) {
            case Manager::Panel:
                Nav::Panel()->ChangePanel(std::make_shared<navigation::PanelParams>(contentType));
                break;
            case Manager::Popup: Nav::Popup()->Open(contentType); break;
            case Manager::Overlay: Nav::Overlay()->Open(contentType); break;
        }
    }
};

} // namespace

void RegisterDirectStops() {
    // Called after the framework is initialised, so this suite is registered behind the flows and
    // runs last unless the tests are shuffled.
    testing::RegisterTest("Unreached", "EveryOtherViewOpenedOnItsOwn", nullptr, nullptr, __FILE__, __LINE__,
                          []() -> Tour* { return new DirectStops; });
}

} // namespace quendrix::tour
