#pragma once

#include <map>
#include <set>
#include <string>

#include "support/game/game_test.h"

namespace quendrix::tour {

/// The choices of one run of the tour.
struct TourOptions {
    /// A code of assets/terms/languages.yaml.
    std::string language = "en";
};
TourOptions& Choices();

/// The content types that have a picture so far, across the stops of this run.
std::set<std::string>& Drawn();

/// A stop of the tour: the real game with no window, in the tour's language. Each screen that comes to be shown and
/// stays so for a second is drawn once, as <content type>.png; a stop draws its scenes of play with `Scene`.
class Tour : public support::GameTest {
protected:
    Tour();

    /// Draws what is on show as <name>.png.
    void Scene(const std::string& name) { Draw(name); }

    void BeforeStart() override;

private:
    /// Draws, and fails on a label on show that overflows or shows a term's key.
    void Draw(const std::string& name);
    void Notice(const std::string& contentType);
    void AfterFrame();

    /// The screens that wait to be drawn, with the frames for which each has been on show.
    std::map<std::string, int> _pending;
};

} // namespace quendrix::tour
