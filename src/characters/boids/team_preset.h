#pragma once

#include <memory>

namespace quendrix::engine {
class Fields;
}

namespace quendrix::characters {

class BoidBehaviourConfig;

/// A team's way of playing: the behaviour table of each place in the lineup.
struct TeamPreset {
    using Table = std::shared_ptr<const BoidBehaviourConfig>;

    Table LeftAttackerConfig;
    Table RightAttackerConfig;
    Table LeftDefenderConfig;
    Table CenterDefenderConfig;
    Table RightDefenderConfig;

    void Describe(engine::Fields& fields);
};

} // namespace quendrix::characters
