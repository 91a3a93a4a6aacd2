#pragma once
// Asks the advertising service for an interstitial each time its object is shown.

#include "engine/scene/Component.h"

class ShowInterstialNow : public engine::Component {
public:
    void OnEnable() override;
};
