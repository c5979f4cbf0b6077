/*
 * Plays one advert card from start to end. Play fills in a tip and starts the countdown; either
 * the timer or the close button leads to End, which removes the card and reports which of the two
 * it was.
 */
#include "standins/adverts/advert_card.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace quendrix::standins {

using engine::Time;

void AdvertCard::Tip::Describe(engine::Fields& fields) {
    fields.Required("term", term);
    fields.Required("picture", picture);
}

void AdvertCard::Describe(engine::Fields& fields) {
    fields.Required("seconds", _seconds);
    fields.Required("tips", _tips);
    fields.Required("tipText", _tipText);
    fields.Required("tipPicture", _tipPicture);
    fields.Required("timerText", _timerText);
    fields.Required("timerFill", _timerFill);
    fields.Required("closeButton", _closeButton);
    // Play takes a remainder by the number of tips, so the list must not be empty.
    if (_tips.empty()) {
        fields.Fail("an advert needs a tip");
    }
}

void AdvertCard::Play(std::size_t number, std::function<void(bool watched)> ended) {
    const Tip& tip = _tips[number % _tips.size()];
    _tipText->SetTerm(tip.term);
    _tipPicture->SetSprite(tip.picture);
    // Stored before the button and the timer are set going, since both end in calling it.
    _ended = std::move(ended);
    _closeButton->Clicked().Subscribe(this, [this] { End(/*watched=*/false); });
    StartRoutine(RunTimer());
}

engine::Routine AdvertCard::RunTimer() {
    // The division below is sound because the body runs only if the starting time was above zero.
    for (float left = _seconds; left > 0;) {
        // Rounds up, so 4.2 seconds left reads 5 and the text never shows 0.
        _timerText->SetText(std::to_string(static_cast<int>(std::ceil(left))));
        _timerFill->SetFillAmount(left / _seconds);
        co_await engine::NextFrame();
        if (engine::Application::HasFocus()) {
            // The frame after a pause is as long as the pause was.
            left -= std::min(Time::UnscaledDeltaTime(), Time::kMaxFrameTime);
        }
    }
    End(/*watched=*/true);
}

// The card is hidden and given up for destruction before the callback hears of it.
void AdvertCard::End(bool watched) {
    GetObject().SetActive(false);
    GetObject().Destroy();
    _ended(watched);
}

} // namespace quendrix::standins
