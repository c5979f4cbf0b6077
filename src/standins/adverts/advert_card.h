#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace quendrix::engine {
class Button;
class Image;
class Label;
} // namespace quendrix::engine

namespace quendrix::standins {

/// The full-screen advert: a playing tip that stays until its timer runs out or the player closes it.
class AdvertCard final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Shows the tip of that number, going round the list. At its end the card destroys itself and tells whether the
    /// timer ran out. The timer stands still while the window is out of focus.
    void Play(std::size_t number, std::function<void(bool watched)> ended);

private:
    struct Tip {
        void Describe(engine::Fields& fields);

        std::string term;
        engine::SpritePtr picture;
    };

    engine::Routine RunTimer();
    void End(bool watched);

    float _seconds = 0;
    std::vector<Tip> _tips;
    engine::Ref<engine::Label> _tipText;
    engine::Ref<engine::Image> _tipPicture;
    engine::Ref<engine::Label> _timerText;
    engine::Ref<engine::Image> _timerFill;
    engine::Ref<engine::Button> _closeButton;
    std::function<void(bool watched)> _ended;
};

} // namespace quendrix::standins
