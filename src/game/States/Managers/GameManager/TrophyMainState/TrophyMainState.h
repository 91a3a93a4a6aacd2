#pragma once
// The trophy panel over the backdrop: the player's record of matches played to the final
// whistle, read from the key-value store each time the panel opens. Its only way out is
// back home.

#include <string>

#include "game/States/Managers/GameManager/GameManagerState.h"

class WinRecord;

namespace game_manager {

class TrophyMainState : public GameManagerState {
public:
    void Initialize() override;
    void Enter() override;
    void Exit() override;

    // What the panel shows for the best win: "4-1 v GMV", "4-1" when the opponent is not
    // known, "None yet" before the first win.
    static std::string BestWinText(const WinRecord& record);
    static constexpr const char* kEmptyRecordInfo = "Play a match to the final whistle to start your record.";
    static constexpr const char* kRecordInfo = "Every match played to the final whistle counts.";

private:
    void ShowRecord(TrophyPanelMenu& menu) const;
};

}  // namespace game_manager
