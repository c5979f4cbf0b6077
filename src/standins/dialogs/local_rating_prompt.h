#pragma once

#include "services/rating_prompt.h"
#include "standins/stand_in.h"

namespace quendrix::standins {

class ChoiceDialog;

/// Asks in a `ChoiceDialog`, and opens the store's page when the player agrees.
class LocalRatingPrompt final : public StandIn<LocalRatingPrompt, services::RatingPrompt> {
public:
    bool IsShown() const { return static_cast<bool>(_dialog); }

    void Initialize(Setup setup) override { _setup = std::move(setup); }
    void Show() override;

private:
    Setup _setup;
    engine::Ref<ChoiceDialog> _dialog;
};

} // namespace quendrix::standins
