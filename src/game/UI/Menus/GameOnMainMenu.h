#pragma once
// The screens of the match itself: loading and the tap to start, the display over play,
// the full-time screens, the pause menu and half time (each with its own team management).
// Records of references to the controls laid out in the menu scene; the game-on states
// attach the handlers and fill the texts.

#include <string>

#include "engine/scene/Component.h"
#include "game/UI/BMenu.h"
#include "game/UI/BSubMenu.h"
#include "game/UI/Menus/PrepareForMatchMainMenu.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class ScriptableTeam;

// The two sides of the coming match, home on the left: badges and names.
class MatchUpPanel {
public:
    engine::Image* ImgHomeIcon = nullptr;
    engine::Text* TxtHomeName = nullptr;
    engine::Image* ImgAwayIcon = nullptr;
    engine::Text* TxtAwayName = nullptr;

    void Fill(const ScriptableTeam& home, const ScriptableTeam& away);
};

// The loading screen: the match-up and a bar that fills over the time the screen stays.
class GameOnLoadMenu : public BSubMenu {
public:
    MatchUpPanel MatchUp;
    engine::Image* ImgProgress = nullptr;

    // 0 to 1.
    void SetProgress(float progress);
};

// The request to tap (or press any key) to start.
class WaitForContinueToMatchOnInstructionMenu : public BSubMenu {
public:
    MatchUpPanel MatchUp;
};

class InitMenu : public BSubMenu {
public:
    GameOnLoadMenu LoadMenu;
    ::WaitForContinueToMatchOnInstructionMenu WaitForContinueInstructionMenu;

    void DisableChildren();
};

// The broadcast banner ("Normal Time", "Goal", ...).
class InfoMenu : public BSubMenu {
public:
    engine::Text* TxtInfo = nullptr;
};

// Shown while a half is being played: the pause button, the score line, the clock and
// the radar. Its canvas is not navigable, so that the arrows, Enter and Escape stay with
// the footballer and the pause key.
class MatchPlayMenu : public BSubMenu {
public:
    engine::Button* BtnPauseMatch = nullptr;
    engine::Text* TxtScores = nullptr;
    engine::Text* TxtTime = nullptr;
    engine::GameObject* RadarRoot = nullptr;

    // Score line "{away}    {awayGoals}-{homeGoals}    {home}", the clock text as given, and
    // the radar shown exactly when asked for.
    void Init(bool isRadarOn, int scoresTeamAway, int scoresTeamHome, const std::string& nameAwayTeam,
              const std::string& nameHomeTeam, const std::string& time);
};

class MatchOverMenu : public BSubMenu {
public:
    // The result ("You Won", "Draw", ...).
    engine::Text* TextInfo = nullptr;
    engine::Button* BtnRestart = nullptr;
    engine::Button* BtnQuit = nullptr;
    // The final score with the teams' full names, and where the match's figures go.
    engine::Text* TxtScores = nullptr;
    engine::GameObject* StatisticsRoot = nullptr;
};

class NormalTimeOverMenu : public BSubMenu {
public:
    engine::Button* BtnContinueToNormalTime = nullptr;
    engine::Button* BtnRestart = nullptr;
    engine::Button* BtnQuit = nullptr;
    engine::Text* TxtHeader = nullptr;
    // The score line at the end of normal time.
    engine::Text* TxtInfo = nullptr;
    engine::Text* TxtContinueBtn = nullptr;
};

class MatchInPlayMainMenu : public BSubMenu {
public:
    ::InfoMenu InfoMenu;
    ::MatchPlayMenu MatchPlayMenu;
    ::MatchOverMenu MatchOverMenu;
    ::NormalTimeOverMenu NormalTimeOverMenu;

    // Hides all four (the menu's own root stays as it is).
    void DisableChildren();
};

class MatchPausedInfoMenu : public BSubMenu {
public:
    // The score line when the match paused.
    engine::Text* TxtInfo = nullptr;
    engine::Button* BtnResume = nullptr;
    engine::Button* BtnRestart = nullptr;
    engine::Button* BtnQuit = nullptr;
    engine::Button* BtnTeamManagement = nullptr;
};

class MatchPausedMenu : public BSubMenu {
public:
    ::MatchPausedInfoMenu MatchPausedInfoMenu;
    PreMatchTeamManagementSubMenu TeamManagementMenu;

    void DisableChildren();
};

class HalfTimeInfoMenu : public BSubMenu {
public:
    // The score with the teams' full names.
    engine::Text* TxtInfo = nullptr;
    engine::Button* BtnContinueToSecondHalf = nullptr;
    engine::Button* BtnRestart = nullptr;
    engine::Button* BtnTeamManagement = nullptr;
    // Where the first half's figures go.
    engine::GameObject* StatisticsRoot = nullptr;
};

class HalfTimeMainMenu : public BSubMenu {
public:
    ::HalfTimeInfoMenu HalfTimeInfoMenu;
    PreMatchTeamManagementSubMenu HalfTimeTeamManagementMenu;

    void DisableChildren();
};

class GameOnMainMenu : public engine::Component, public BMenu {
public:
    ::InitMenu InitMenu;
    ::MatchInPlayMainMenu MatchInPlayMainMenu;
    ::MatchPausedMenu MatchPausedMenu;
    ::HalfTimeMainMenu HalfTimeMainMenu;

    // Hides all four.
    void DisableChildren();
};

// "1st 05:07": the half's ordinal ("1st" for the first half, "2nd" otherwise) and the clock,
// each at least two digits.
std::string FormatMatchTime(int half, int minutes, int seconds);
// The score line of the match play menu.
std::string FormatScoreLine(const std::string& nameAwayTeam, int scoresTeamAway, int scoresTeamHome,
                            const std::string& nameHomeTeam);
