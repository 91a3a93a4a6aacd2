#pragma once
// Keeps the statistics of the match being played: a component on the match controller's
// object, so that each match scene has its own count, ticked once a frame after the
// frame's play.

#include <memory>

#include "engine/scene/Component.h"
#include "game/Managers/MatchStatistics.h"

class MatchManager;

class MatchStatisticsRecorder : public engine::Component {
public:
    // Counts the match from now on (from zero again if it was counted already). Call it
    // once the match has been handed over.
    static MatchStatistics& StartRecording(MatchManager& match);
    // The count of the match in the loaded scenes; nullptr when nothing is being counted.
    static const MatchStatistics* Current();

    void LateUpdate() override;
    const MatchStatistics* Statistics() const { return _statistics.get(); }

private:
    std::unique_ptr<MatchStatistics> _statistics;
};
