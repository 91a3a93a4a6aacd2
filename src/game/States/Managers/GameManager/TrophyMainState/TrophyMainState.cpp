#include "game/States/Managers/GameManager/TrophyMainState/TrophyMainState.h"

#include "engine/platform/KeyValueStore.h"
#include "game/Data/WinRecord.h"
#include "game/States/Managers/GameManager/HomeMainState/HomeMainState.h"
#include "game/UI/Menus/MainMenus.h"

namespace game_manager {

void TrophyMainState::Initialize() {
    GameManagerState::Initialize();
    if (auto* menu = FindMenu<TrophyPanelMenu>())
        OnClick(menu->BtnCancelTrophy, "BtnCancelTrophy", [this] {
            Owner()->OnButtonClicked();
            TopMachine()->ChangeState<HomeMainState>();
        });
}

void TrophyMainState::Enter() {
    if (auto* menu = FindMenu<TrophyPanelMenu>()) ShowRecord(*menu);
    EnableMenu<BackgroundMainMenu>();
    EnableMenu<TrophyPanelMenu>();
}

void TrophyMainState::Exit() {
    DisableMenu<BackgroundMainMenu>();
    DisableMenu<TrophyPanelMenu>();
}

std::string TrophyMainState::BestWinText(const WinRecord& record) {
    if (!record.Best) return "None yet";
    std::string text = std::to_string(record.Best->GoalsFor) + "-" + std::to_string(record.Best->GoalsAgainst);
    if (!record.Best->Opponent.empty()) text += " v " + record.Best->Opponent;
    return text;
}

// Read afresh each time: the record is written at full time, while this state sleeps.
void TrophyMainState::ShowRecord(TrophyPanelMenu& menu) const {
    const WinRecord record = WinRecord::Load(engine::KeyValueStore::Default());
    SetText(menu.TxtPlayed, std::to_string(record.Played));
    SetText(menu.TxtWon, std::to_string(record.Won));
    SetText(menu.TxtDrawn, std::to_string(record.Drawn));
    SetText(menu.TxtLost, std::to_string(record.Lost));
    SetText(menu.TxtGoalsFor, std::to_string(record.GoalsFor));
    SetText(menu.TxtGoalsAgainst, std::to_string(record.GoalsAgainst));
    SetText(menu.TxtBestWin, BestWinText(record));
    SetText(menu.TxtInfo, record.Played == 0 ? kEmptyRecordInfo : kRecordInfo);
}

}  // namespace game_manager
