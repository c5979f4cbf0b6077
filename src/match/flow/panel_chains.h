#pragma once

#include "engine/core/event.h"
#include "foundation/singletons/singleton.h"
#include "navigation/content/content_params.h"
#include "navigation/popups/stack_queue.h"

namespace quendrix::match {

/// Shows panels one after another, each when the one before has closed. The last one stays on screen, and the chain
/// has stopped as soon as it is opened. Requests must have no transition.
class PanelChain : public engine::Tracked {
public:
    /// Forgets whatever waits.
    void Initialize() { _stackQueue.Clear(); }
    /// A `Stack` request goes in front. One that is registered while the chain runs joins it. A null one is refused.
    void Register(navigation::PanelParamsPtr params);
    /// Does nothing while the chain runs.
    void Start();
    virtual void Stop();

protected:
    navigation::StackQueue<navigation::PanelParamsPtr> _stackQueue;

private:
    void OnPanelClosed();

    bool _startedTransaction = false;
};

/// The panels after a match: quests, league progress, the result.
class MatchEndPanelController final : public PanelChain, public foundation::Singleton<MatchEndPanelController> {
public:
    /// Gives a bonus to count up to the plain result panel, if it still waits.
    void UpdateGameOverPanelParams(int extraCoin);
};

/// The way back to the main menu: perhaps an offer, then the menu.
class PanelQueueController final : public PanelChain, public foundation::Singleton<PanelQueueController> {
public:
    void Stop() override;
    engine::Event<>& Stopped() { return _stopped; }

private:
    engine::Event<> _stopped;
};

} // namespace quendrix::match
