#pragma once

#include "navigation/panels/panel_view.h"

namespace quendrix::screens {

/// Shown from launch until the game is initialised. It notes the language, which start-up then applies again.
class LoadingPanel final : public navigation::PanelView {
public:
    void Open(const navigation::PanelParamsPtr& params) override;
    void Close() override;
};

} // namespace quendrix::screens
