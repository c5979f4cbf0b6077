#pragma once

#include <deque>
#include <string>

#include "engine/core/ref.h"

namespace quendrix::app {

/// Tells the crash reporter, under the custom key "progress", what the player has of coins, items, level, matches
/// and upgrades, whenever that changes: "loaded" as the save held it at start, "saving" before a commit of the save
/// file that may hold it, and "shown" once a frame that shows it has been presented. A report of lost progress can
/// then be set beside what the player was last shown; `tools/kill-in-window` does that after every kill. The
/// player's name and anything secret stay out.
class ProgressWitness final : public engine::Tracked {
public:
    /// Before the scene loads, so that it hears the load of the record.
    ProgressWitness();

    /// As the window draws a frame, which shows the record as it is now.
    void OnRendering();
    /// After the window has presented the oldest frame drawn and not yet presented. The game may have run on since it
    /// was drawn, and later frames may have been drawn.
    void OnPresented();

    /// One compact JSON object; `moment` comes first.
    static std::string Describe(const char* moment);

private:
    void OnLoaded();
    void OnCommitting();
    void Tell(const std::string& text, std::string& last);

    bool _loaded = false;
    std::string _saving;
    /// The descriptions of the frames drawn and not yet presented, oldest first.
    std::deque<std::string> _drawn;
    std::string _shown;
};

} // namespace quendrix::app
