#pragma once

#include <vector>

#include "engine/render/model/model.h"
#include "engine/scene/component.h"

namespace quendrix::engine {
class Renderer;
}

namespace quendrix::characters {

/// The skin and the hair of a body. The first look is the human's own, which a body has whenever it is switched on.
class Complexion final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Takes the next of the other looks. They go round all bodies in turn, so that a team is mixed.
    void Vary();
    void Restore() { Wear(_looks.front()); }

private:
    struct Look {
        void Describe(engine::Fields& fields);

        engine::Color skin;
        engine::Color hair;
        engine::ModelPtr haircut;
    };

    void OnEnable() override { Restore(); }
    void Wear(const Look& look);

    std::vector<engine::Ref<engine::Renderer>> _skin;
    engine::Ref<engine::Renderer> _hair;
    std::vector<Look> _looks;
};

} // namespace quendrix::characters
