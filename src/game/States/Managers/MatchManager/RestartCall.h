#pragma once
// Repeating a restart call that nobody answered. A team that was busy elsewhere when play
// stopped (a goalkeeper's counter kick runs on through the end of a half, say) hears
// neither the stop nor the call, and the match would wait for it forever. So while a call
// stays unanswered it is made again at this interval, after telling both teams to stop
// once more. Teams already lining up for the restart listen to neither message, so the
// repeat only reaches a team that is out of step.

class MatchManager;

namespace match {

inline constexpr float RestartCallRepeatInterval = 3.0f;

void RemindTeamsToStop(MatchManager& matchManager);

// One frame of a restart wait: the first call once `waitTime` has run out, then, while it
// stays unanswered, a reminder to stop and a repeated call every interval. Returns whether
// the state should make its call this frame.
bool RestartCallDue(MatchManager& matchManager, bool& hasInvokedCall, float& waitTime, float& callRepeatWaitTime);

}  // namespace match
