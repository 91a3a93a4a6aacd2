#pragma once
// The records of the full-screen menus around the match: references to the controls laid
// out in the menu scene. The application states attach handlers to these controls and
// fill their texts; a menu never builds widgets itself. Each record is a component on its
// menu's root object; the menu scene fills the references by path.

#include <string>

#include "engine/scene/Component.h"
#include "game/UI/BMenu.h"
#include "game/UI/BSubMenu.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
class Toggle;
}  // namespace engine

class WinRecord;

// The backdrop behind every screen.
class BackgroundMainMenu : public engine::Component, public BMenu {};

// Start-up: the loading message and the request to press any key.
class InitMainMenu : public engine::Component, public BMenu {
public:
    BSubMenu LoadMenu;
    BSubMenu WaitForContinueInstruction;

    void DisableAll();
    void EnableLoadSubMenu();
    void DisableLoadSubMenu();
    void EnableWaitForContinueInstructionSubMenu();
    void DisableWaitForContinueInstructionSubMenu();
};

class HomeMainMenu : public engine::Component, public BMenu {
public:
    engine::Button* BtnExit = nullptr;
    engine::Button* BtnKickOff = nullptr;
    engine::Button* BtnKickOff2 = nullptr;
    engine::Button* BtnSettings = nullptr;
    engine::Button* BtnTrophy = nullptr;
};

class SettingsMainMenu : public engine::Component, public BMenu {
public:
    engine::Slider* SliderMusicVolume = nullptr;
    engine::Slider* SliderSoundVolume = nullptr;
    engine::Toggle* BtnHalfLengthFiveMins = nullptr;
    engine::Toggle* BtnHalfLengthFourMins = nullptr;
    engine::Toggle* BtnHalfLengthThreeMins = nullptr;
    engine::Toggle* BtnDifficultyEasy = nullptr;
    engine::Toggle* BtnDifficultyHard = nullptr;
    engine::Toggle* BtnDifficultyNormal = nullptr;
    engine::Toggle* ToggleSounds = nullptr;
    engine::Toggle* ToggleRadar = nullptr;
};

class TrophyPanelMenu : public engine::Component, public BMenu {
public:
    engine::Button* BtnCancelTrophy = nullptr;
    // The player's record (WinRecord), filled each time the panel opens; a scene without
    // them shows the panel without the record.
    engine::Text* TxtPlayed = nullptr;
    engine::Text* TxtWon = nullptr;
    engine::Text* TxtDrawn = nullptr;
    engine::Text* TxtLost = nullptr;
    engine::Text* TxtGoalsFor = nullptr;
    engine::Text* TxtGoalsAgainst = nullptr;
    engine::Text* TxtBestWin = nullptr;
    engine::Text* TxtInfo = nullptr;

    // Fills the figures from the record.
    void ShowRecord(const WinRecord& record);
    // What the panel shows for the best win: "4-1 v GMV", "4-1" when the opponent is not
    // known, "None yet" before the first win.
    static std::string BestWinText(const WinRecord& record);
    static constexpr const char* kEmptyRecordInfo = "Play a match to the final whistle to start your record.";
    static constexpr const char* kRecordInfo = "Every match played to the final whistle counts.";
};

class ExitMainMenu : public engine::Component, public BMenu {
public:
    engine::Button* BtnCancelQuit = nullptr;
    engine::Button* BtnConfirmQuit = nullptr;
};
