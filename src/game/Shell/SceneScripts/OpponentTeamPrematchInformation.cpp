/*
 * Fills the panel once, from the application controller's match-day record if the controller
 * exists, otherwise from the match's own team data. Until a team is found, each enable tries
 * again.
 */
#include "game/Shell/SceneScripts/OpponentTeamPrematchInformation.h"

#include "engine/ui/UIWidgets.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/MatchManager.h"
#include "game/UI/ImageLookView.h"

namespace {

// The match holds in-game data without going through the content list, so the content team is
// found by equal short name, the first one winning.
const ScriptableTeam* TeamOfTheMatch(bool cpuSlot) {
    const MatchManager* match = MatchManager::Instance();
    const InGameScriptableTeam* data = match ? (cpuSlot ? match->AwayTeamData() : match->HomeTeamData()) : nullptr;
    const DataManager* content = DataManager::Instance();
    if (!data || !content) return nullptr;
    for (const auto& team : content->Teams())
        if (team && team->ShortName() == data->ShortName()) return team.get();
    return nullptr;
}

}  // namespace

void OpponentTeamPrematchInformation::OnEnable() {
    if (_shown) return;
    const ScriptableTeam* team = nullptr;
    // An existing controller settles the source: if its slot is empty, the match is not asked
    // instead.
    if (const GameManager* app = GameManager::Instance())
        team = showCpuTeam ? app->CpuTeamMatchDayTeam.get() : app->UserTeamMatchDayTeam.get();
    else
        team = TeamOfTheMatch(showCpuTeam);
    if (!team) return;
    _shown = true;
    if (name) name->SetText(team->Name());
    ShowImageLook(flag, team->FlagSprite());
}
