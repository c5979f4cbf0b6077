#pragma once

#include <string>

namespace quendrix::services {

/// The dialog that asks the player to rate the game. It waits for no count of days or sessions: the game decides when.
class RatingPrompt {
public:
    struct Setup {
        /// What the rate button opens.
        std::string url;
        bool requiresConnection = false;
        std::string title;
        std::string message;
        std::string rateButton;
        std::string postponeButton;
    };

    virtual ~RatingPrompt() = default;

    virtual void Initialize(Setup setup) = 0;
    virtual void Show() = 0;
};

} // namespace quendrix::services
