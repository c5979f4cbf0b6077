#pragma once

#include <string>

#include "engine/scene/component.h"
#include "screens/currency/currency_behaviour.h"

namespace quendrix::engine {
class Label;
}

namespace quendrix::screens {

/// A badge that grows in a moment after it is switched on.
class ResultElement final : public engine::Component {
private:
    void OnEnable() override { StartRoutine(Appear()); }
    engine::Routine Appear();
};

/// A scorer's row.
class GoalerInfoElement final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void SetGoalerStatistics(std::string name, int goalCount);

private:
    engine::Ref<engine::Label> _goalerName;
    engine::Ref<engine::Label> _goalerScore;
};

/// The result panel's coin counter.
class GameOverPanelCurrencyElement final : public DynamicCurrencyBehaviour {};

} // namespace quendrix::screens
