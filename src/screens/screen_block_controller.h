#pragma once

#include "engine/ui/graphic.h"
#include "navigation/buttons/click_publishers.h"

namespace quendrix::screens {

/// Can hold back every tap until something opens. The buttons' `BlockScreen` requests are deliberately not acted on.
class ScreenBlockController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("screenBlocker", _screenBlocker); }

    /// Blocks until the first of the things that the flags name.
    void Block(navigation::ScreenBlockType until);

private:
    void OnCreate() override;
    /// Ends the block if it was waiting for this.
    void Release(navigation::ScreenBlockType happened);

    engine::Ref<engine::Graphic> _screenBlocker;
    navigation::ScreenBlockType _currentBlockType = navigation::ScreenBlockType::None;
};

} // namespace quendrix::screens
