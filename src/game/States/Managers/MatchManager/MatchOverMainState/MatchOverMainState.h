#pragma once
// The end: announces the result; nothing leaves this state.

#include <string>

#include "game/States/Managers/MatchManager/MatchManagerState.h"

namespace match {

class MatchOverMainState : public MatchManagerState {
public:
    void Enter() override;
    void Exit() override;

    // "You Won"/"You Lost" when a side is the user's, else "Home Team Won"/"Away Team
    // Won"; "Draw" when level.
    static std::string ResultText(const MatchManager& matchManager);
};

}  // namespace match
