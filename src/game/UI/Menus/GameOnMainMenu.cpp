/*
 * Fills and hides the parts of the match screens through references that the scene may have left
 * empty; a null one is skipped, so a partial layout still works. Hiding children never touches the
 * menu's own root, so a caller clears the children and then shows the root and the one child it
 * wants.
 */
#include "game/UI/Menus/GameOnMainMenu.h"

#include <algorithm>
#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidgets.h"
#include "game/Data/ScriptableTeam.h"
#include "game/UI/ImageLookView.h"

namespace {

void Hide(const BSubMenu& menu) {
    if (menu.Root()) menu.Root()->SetActive(false);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void MatchUpPanel::Fill(const ScriptableTeam& home, const ScriptableTeam& away) {
    ShowImageLook(ImgHomeIcon, home.Icon());
    ShowImageLook(ImgAwayIcon, away.Icon());
    SetText(TxtHomeName, home.Name());
    SetText(TxtAwayName, away.Name());
}

void GameOnLoadMenu::SetProgress(float progress) {
    // A timer that overshoots is harmless: 1.2 shows a full bar and -0.1 an empty one.
    if (ImgProgress) ImgProgress->SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
}

void InitMenu::DisableChildren() {
    Hide(LoadMenu);
    Hide(WaitForContinueInstructionMenu);
}

void MatchPlayMenu::Init(bool isRadarOn, int scoresTeamAway, int scoresTeamHome, const std::string& nameAwayTeam,
                         const std::string& nameHomeTeam, const std::string& time) {
    SetText(TxtScores, FormatScoreLine(nameAwayTeam, scoresTeamAway, scoresTeamHome, nameHomeTeam));
    SetText(TxtTime, time);
    if (RadarRoot) RadarRoot->SetActive(isRadarOn);
}

void MatchInPlayMainMenu::DisableChildren() {
    Hide(InfoMenu);
    Hide(MatchPlayMenu);
    Hide(MatchOverMenu);
    Hide(NormalTimeOverMenu);
}

void MatchPausedMenu::DisableChildren() {
    Hide(MatchPausedInfoMenu);
    Hide(TeamManagementMenu);
}

void HalfTimeMainMenu::DisableChildren() {
    Hide(HalfTimeInfoMenu);
    Hide(HalfTimeTeamManagementMenu);
}

// Switches the four roots only. Parts further down keep their own flags and reappear with their
// parent unless its DisableChildren runs too.
void GameOnMainMenu::DisableChildren() {
    Hide(InitMenu);
    Hide(MatchInPlayMainMenu);
    Hide(MatchPausedMenu);
    Hide(HalfTimeMainMenu);
}

std::string FormatMatchTime(int half, int minutes, int seconds) {
    char buf[48];
    // The widths pad but don't cut: 7 gives "07", 105 stays "105".
    std::snprintf(buf, sizeof buf, "%s %02d:%02d", half == 1 ? "1st" : "2nd", minutes, seconds);
    return buf;
}

std::string FormatScoreLine(const std::string& nameAwayTeam, int scoresTeamAway, int scoresTeamHome,
                            const std::string& nameHomeTeam) {
    return nameAwayTeam + "    " + std::to_string(scoresTeamAway) + "-" + std::to_string(scoresTeamHome) + "    " +
           nameHomeTeam;
}
