#include "game/Managers/TimeManager.h"

#include "engine/core/Time.h"
#include "game/Utilities/ActionUtility.h"

engine::Task TimeManager::TickTime() {
    // Each tick falls due one interval after the previous one was due, not after the frame
    // that happened to run it: what a wait overshoots its interval by (up to a frame) comes
    // off the next wait, so a half lasts its chosen length at any frame rate. Frames longer
    // than an interval run one tick each until the clock has caught up.
    double due = engine::Time::time() + _timeUpdateFrequency;
    for (;;) {
        co_await engine::WaitForSeconds{static_cast<float>(due - engine::Time::time())};
        AdvanceOneSecond();
        ActionUtility::Invoke_Action<int, int>(_minutes, _seconds, OnTick);
        due += _timeUpdateFrequency;
    }
}

void TimeManager::AdvanceOneSecond() {
    if (_seconds > 58) {
        _minutes += 1;
        _seconds = 0;
    } else {
        _seconds += 1;
    }
}
