#pragma once
// The match clock: game minutes and seconds, advanced one game second per tick by a timed
// loop whose interval makes a half last the real time the user chose.

#include "engine/core/Event.h"
#include "engine/core/Tasks.h"
#include "game/Utilities/Singleton.h"

class TimeManager : public Singleton<TimeManager> {
public:
    using Tick = engine::Event<int, int>;

    // Real seconds between two ticks; the match sets it when it initialises.
    float _timeUpdateFrequency = 1.0f;
    // Never reset within a match: the second half carries on from 45:00.
    int _minutes = 0;
    int _seconds = 0;

    // (minutes, seconds), on every tick.
    Tick OnTick;

    // The clock loop: wait an interval of game time, advance one second, tell the
    // listeners, repeat until stopped. A freshly started loop begins with a full wait; after
    // that each tick is due a whole number of intervals after the start, however the frames
    // fall.
    engine::Task TickTime();

    float TimeUpdateFrequency() const { return _timeUpdateFrequency; }
    void SetTimeUpdateFrequency(float v) { _timeUpdateFrequency = v; }
    int Minutes() const { return _minutes; }
    void SetMinutes(int v) { _minutes = v; }
    int Seconds() const { return _seconds; }
    void SetSeconds(int v) { _seconds = v; }

private:
    void AdvanceOneSecond();
};
