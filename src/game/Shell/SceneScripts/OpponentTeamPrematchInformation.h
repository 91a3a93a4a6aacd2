#pragma once
// A panel with a team's name and flag. When first enabled it shows the user-slot team of
// the application controller (its match-day record); with `showCpuTeam` the CPU-slot
// team instead, so that a pair of panels can show the match-up. A match started without
// the application takes the teams the match was handed (the user slot is the home team).

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class OpponentTeamPrematchInformation : public engine::Component {
public:
    // --- authored ---
    engine::Text* name = nullptr;
    engine::Image* flag = nullptr;
    bool showCpuTeam = false;

    void OnEnable() override;

private:
    bool _shown = false;
};
