/*
 * Switches the two start-up messages and turns a win record into the trophy panel's texts,
 * skipping controls the scene lacks. Enabling one start-up message doesn't hide the other, so a
 * caller switches by DisableAll followed by one enable call.
 */
#include "game/UI/Menus/MainMenus.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidgets.h"
#include "game/Data/WinRecord.h"

namespace {

void SetShown(BSubMenu& menu, bool shown) {
    if (menu.Root()) menu.Root()->SetActive(shown);
}

}  // namespace

void InitMainMenu::DisableAll() {
    SetShown(LoadMenu, false);
    SetShown(WaitForContinueInstruction, false);
}

void InitMainMenu::EnableLoadSubMenu() { SetShown(LoadMenu, true); }
void InitMainMenu::DisableLoadSubMenu() { SetShown(LoadMenu, false); }
void InitMainMenu::EnableWaitForContinueInstructionSubMenu() { SetShown(WaitForContinueInstruction, true); }
void InitMainMenu::DisableWaitForContinueInstructionSubMenu() { SetShown(WaitForContinueInstruction, false); }

std::string TrophyPanelMenu::BestWinText(const WinRecord& record) {
    // Best is tested before it is read, as it holds nothing until there is a best win.
    if (!record.Best) return "None yet";
    std::string text = std::to_string(record.Best->GoalsFor) + "-" + std::to_string(record.Best->GoalsAgainst);
    if (!record.Best->Opponent.empty()) text += " v " + record.Best->Opponent;
    return text;
}

void TrophyPanelMenu::ShowRecord(const WinRecord& record) {
    auto set = [](engine::Text* text, std::string value) {
        if (text) text->SetText(std::move(value));
    };
    set(TxtPlayed, std::to_string(record.Played));
    set(TxtWon, std::to_string(record.Won));
    set(TxtDrawn, std::to_string(record.Drawn));
    set(TxtLost, std::to_string(record.Lost));
    set(TxtGoalsFor, std::to_string(record.GoalsFor));
    set(TxtGoalsAgainst, std::to_string(record.GoalsAgainst));
    set(TxtBestWin, BestWinText(record));
    set(TxtInfo, record.Played == 0 ? kEmptyRecordInfo : kRecordInfo);
}
