#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace quendrix::engine {
class Button;
class Label;
} // namespace quendrix::engine

namespace quendrix::standins {

/// A question with two answers, above every screen of the game, as the platform's own dialogs are.
class ChoiceDialog final : public engine::Component {
public:
    struct Texts {
        std::string title;
        std::string message;
        std::string yes;
        std::string no;
    };

    void Describe(engine::Fields& fields) override;

    /// The dialog destroys itself once it is answered.
    void Ask(const Texts& texts, const std::function<void(bool yes)>& answered);

private:
    engine::Ref<engine::Label> _title;
    engine::Ref<engine::Label> _message;
    engine::Ref<engine::Button> _yes;
    engine::Ref<engine::Button> _no;
};

} // namespace quendrix::standins
