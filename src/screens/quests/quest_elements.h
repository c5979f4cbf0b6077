#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace quendrix::engine {
class Image;
class Label;
} // namespace quendrix::engine

namespace quendrix::screens {

/// One quest as a row: what it asks, how far it is, and what it pays.
class QuestInfoBehaviour final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetInitialValues(const std::string& id, std::uint32_t target, std::uint32_t progress, std::uint32_t reward);
    /// A row that reaches its target fills up, and then claims the rewards of the whole set.
    void SetFinalValues(std::uint32_t progress, std::uint32_t target);
    void ToggleRewardClaimContainers(bool claimed) const;

private:
    engine::Ref<engine::Label> _questDescriptionText;
    engine::Ref<engine::Label> _questProgressAmountText;
    engine::Ref<engine::Label> _questRewardAmountText;
    engine::Ref<engine::Image> _questFillImage;
    engine::Ref<engine::Image> _questTypeImage;
    engine::Ref<engine::Object> _inProgressContainer;
    engine::Ref<engine::Object> _claimedContainer;
};

/// Fills its rows from the current quests each time it is switched on. It claims nothing.
class QuestInfoContainerBehaviour final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("rows", _rows); }

private:
    void OnEnable() override;

    std::vector<engine::Ref<QuestInfoBehaviour>> _rows;
};

/// One quest of the set in brief, as of when it was switched on. It stays blank when the set has no such quest.
class TaskProgressInfoElement final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;

    std::size_t _questIndex = 0;
    engine::Ref<engine::Label> _questDescriptionText;
    engine::Ref<engine::Label> _questProgressAmountText;
    engine::Ref<engine::Image> _questTypeImage;
    engine::Ref<engine::Image> _checkImage;
};

} // namespace quendrix::screens
