#pragma once
// The walk-out cut-scene before the first kick-off. The match only needs to know whether
// it is still playing: the kick-off waits for it (at most 19 s).

#include "engine/scene/Component.h"

class MyGameManager : public engine::Component {
public:
    // True from the moment the match scene exists until the cut-scene has ended.
    bool isSceneplaying = true;
};
