/*
 * Runs a queue of panels: Start shows the first through ChangePanel, and each close then opens the
 * next until the queue is empty and the chain stops itself. Stop is virtual, so the return-to-menu
 * chain also raises its Stopped event at that point, when the last panel has just been opened.
 */
#include "match/flow/panel_chains.h"

#include "engine/core/log.h"
#include "navigation/nav.h"
#include "screens/result/game_over_panel.h"

namespace quendrix::match {

using navigation::Nav;

void PanelChain::Register(navigation::PanelParamsPtr params) {
    if (!params) {
        engine::Log::Error("A chain of panels was given no panel to show");
        return;
    }
    if (params->NavigationType == navigation::NavigationType::Stack) {
        _stackQueue.Push(std::move(params));
    } else {
        _stackQueue.Enqueue(std::move(params));
    }
}

void PanelChain::Start() {
    if (_startedTransaction || _stackQueue.Count() == 0) {
        return;
    }
    // Set before the panel changes, so that a Start made from inside ChangePanel returns early.
    _startedTransaction = true;
    // The panel that is replaced closes inside this call, before the chain listens for closes.
    Nav::Panel()->ChangePanel(_stackQueue.Pop());
    if (_stackQueue.Count() == 0) {
        Stop();
    } else {
        Nav::Panel()->Closed().Subscribe(this, &PanelChain::OnPanelClosed);
    }
}

// Panels that still wait stay in the queue; Initialize is what drops them.
void PanelChain::Stop() {
    _startedTransaction = false;
    Nav::Panel()->Closed().Unsubscribe(this, &PanelChain::OnPanelClosed);
}

void PanelChain::OnPanelClosed() {
    if (_stackQueue.Count() == 0) {
        return;
    }
    Nav::Panel()->Open(_stackQueue.Pop());
    if (_stackQueue.Count() == 0) {
        Stop();
    }
}

void MatchEndPanelController::UpdateGameOverPanelParams(int extraCoin) {
    for (const navigation::PanelParamsPtr& params : _stackQueue) {
        auto* result = dynamic_cast<screens::GameOverPanelParams*>(params.get());
        // A request that was already popped for display is no longer found here and keeps its
        // amount.
        if (result != nullptr && result->ContentType == navigation::ContentTypes::GameOverPanel) {
            result->BonusCoinAmount = extraCoin;
        }
    }
}

void PanelQueueController::Stop() {
    PanelChain::Stop();
    _stopped.Raise();
}

} // namespace quendrix::match
