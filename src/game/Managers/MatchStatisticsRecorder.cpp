/*
 * Finds or adds the recorder on the match's own object and gives it a fresh counter, which
 * LateUpdate then ticks and readers reach through a scene search.
 */
#include "game/Managers/MatchStatisticsRecorder.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/Managers/MatchManager.h"

MatchStatistics& MatchStatisticsRecorder::StartRecording(MatchManager& match) {
    engine::GameObject& object = match.gameObject();
    MatchStatisticsRecorder* recorder = object.GetComponent<MatchStatisticsRecorder>();
    if (!recorder) recorder = &object.AddComponent<MatchStatisticsRecorder>();
    // The component is reused but its counter is replaced, so a reference returned by an earlier
    // call dies here.
    recorder->_statistics = std::make_unique<MatchStatistics>(match);
    return *recorder->_statistics;
}

const MatchStatistics* MatchStatisticsRecorder::Current() {
    if (!engine::Engine::Exists()) return nullptr;
    const MatchStatisticsRecorder* recorder = engine::FindObjectOfType<MatchStatisticsRecorder>();
    return recorder ? recorder->Statistics() : nullptr;
}

void MatchStatisticsRecorder::LateUpdate() {
    if (_statistics) _statistics->Update();
}
