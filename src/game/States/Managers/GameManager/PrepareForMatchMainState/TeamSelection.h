#pragma once
// What team selection and kit selection share: stepping an index through a list with
// wrap-around both ways, filling a slot's panel, and dressing the preview characters.

#include "game/Managers/GameManager.h"
#include "game/UI/Menus/PrepareForMatchMainMenu.h"

namespace game_manager::prepare {

// index + step wrapped into [0, count): below 0 -> the last, past the last -> the first.
// A step of 0 only repairs an index out of range. count must be positive.
int StepIndex(int index, int step, int count);

// Steps a team index and fills the panel from that team. False (after a log line) when
// there is no team to show.
bool OnSelectTeam(const GameManager& owner, int& index, int step, SelectTeamsSubMenu::TeamInfo& panel);
// Steps a kit index within the kits of TeamsData[teamIndex] and shows that kit.
bool OnSelectTeamKit(const GameManager& owner, int teamIndex, int& kitIndex, int step,
                     SelectTeamsSubMenu::TeamInfo& panel);

// Two sides in one kit cannot be told apart on the pitch: when both slots name the same
// team and the same kit, the computer's kit steps on by `step` (around its kit list).
// Returns whether it stepped; a team with a single kit leaves the clash as it is.
bool StepCpuKitOffUserKit(GameManager& owner, int step = +1);

// The CPU slot's team dresses the player-side preview character, the user slot's the
// AI-side one.
void DressPreviewCharacter(const GameManager& owner, int teamIndex, bool isPlayer);
void DressPreviewKit(const GameManager& owner, int teamIndex, int kitIndex, bool isPlayer);

// The preview panel and the next-step or play image of the shell.
void ShowCharacterPreview(bool shown);
void ShowNextImage();
void ShowPlayImage();

}  // namespace game_manager::prepare
