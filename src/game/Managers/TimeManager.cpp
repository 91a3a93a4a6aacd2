#include "game/Managers/TimeManager.h"

#include "game/Utilities/ActionUtility.h"

engine::Task TimeManager::TickTime() {
    for (;;) {
        co_await engine::WaitForSeconds{_timeUpdateFrequency};
        AdvanceOneSecond();
        ActionUtility::Invoke_Action<int, int>(_minutes, _seconds, OnTick);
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
