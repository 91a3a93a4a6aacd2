#pragma once
// The screens of the menu scene arranged as the application shows them and filled with
// the authored content (the first team for the user, the second for the computer), for
// looking at layouts (the menu preview tool) and for the layout tests. Nothing of the
// application's flow runs: no handler is attached, no setting changes.
//
// Needs a loaded menu scene with its GraphicsManager, and a DataManager and a
// FormationManager with their content.

#include <string>
#include <vector>

struct SampleScreenOptions {
    // Team management: how many of the user's squad rows are shown picked (0, 1 or 2; the
    // swap button shows with two).
    int picks = 0;
};

// "init", "press-key", "home", "settings", "trophy", "exit", "select-teams",
// "select-kits", "pre-match", "match-settings", "team-management" (the squad pages),
// "team-management-formation", "team-management-tactics", "match-statistics" (the
// full-time figures on a card), and those of the match: "loading", "tap-to-start",
// "match-play", "pause", "pause-team-management", "half-time",
// "half-time-team-management", "normal-time-over", "match-over".
const std::vector<std::string>& SampleScreenNames();

// A screen name for a menu or sub-menu record's name ("HomeMainMenu" -> "home",
// "PreMatchTeamManagementSubMenu" -> "team-management"); screen names map to themselves,
// anything else to "".
std::string SampleScreenFor(const std::string& menuOrScreen);

// Hides every menu and overlay, then shows the screen. False, with nothing shown, for an
// unknown name or a scene without the menus.
bool ShowSampleScreen(const std::string& name, const SampleScreenOptions& options = {});
