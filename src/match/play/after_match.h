#pragma once

#include <cstdint>
#include <vector>

#include "ads/ad_types.h"
#include "engine/core/ref.h"
#include "foundation/ad_format.h"

namespace quendrix::match {

class MatchController;

/// What follows the final whistle: an interstitial, the coins of a win, and the panels up to the result.
///
/// The advert may never start, or never report its end, so a time limit and the player's return to the game also lead
/// on to the panels. Whichever comes first closes the other ways.
class AfterMatch final : public engine::Tracked {
public:
    explicit AfterMatch(const MatchController& match) : _match(match) {}

    /// Notes where the quests stand before the match, for the quest panel to start from.
    void NoteQuestProgress();
    void StartInterstitial();

private:
    void OnAdStarted(foundation::AdFormat format);
    void OnAdFinished(foundation::AdFormat format, ads::AdUserResult result);
    void OnAdNeverStarted();
    void OnFocusStateChanged(bool hasFocus);
    void OnPauseStateChanged(bool paused) { OnFocusStateChanged(!paused); }
    void StopWaiting();

    void OpenEndGamePanels(bool recovered);
    void RegisterQuestPanel() const;
    /// The result waits for the League's answer to the match's points, but not for ever.
    void AwaitLeague();
    void RegisterLeaguePanel() const;
    void Finish();

    const MatchController& _match;
    std::vector<std::uint32_t> _currentQuestProgresses;
    bool _waitingAd = false;
    bool _finished = false;
    float _earnedCoin = 0;
};

} // namespace quendrix::match
