#include "game/States/Managers/GameManager/GameOnMainState/UpdateTeamWithChanges.h"

#include <cstddef>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/Data/InGamePlayerDto.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Data/PlayerDto.h"
#include "game/Data/ScriptableTeam.h"
#include "game/Entities/Formation.h"
#include "game/Entities/Player.h"
#include "game/Entities/Team.h"
#include "game/Managers/FormationManager.h"
#include "game/Managers/GameManager.h"
#include "game/Utilities/EnumNames.h"

namespace game_manager::game_on {

namespace {

constexpr std::size_t kPlayersOnThePitch = 11;

// The formation object the team plays on: the first child of its formations root that is
// not already on its way out (a second change in the same frame finds the first one's).
engine::GameObject* CurrentFormationObject(const engine::Transform& rootFormations) {
    for (engine::Transform* child : rootFormations.children())
        if (!child->gameObject().IsDestroyed()) return &child->gameObject();
    return nullptr;
}

// Steps 1 and 2. A formation type without a template keeps the formation there is.
void RebuildFormation(Team& team, FormationTypeEnum type) {
    engine::Transform* root = team._rootFormations;
    const FormationManager* formations = FormationManager::Instance();
    const Formation* formationTemplate = formations ? formations->GetFormation(type) : nullptr;
    if (!root || !formationTemplate) {
        engine::Log::Error(std::string("Team management: no formation ") + std::string(EnumToString(type)) +
                           " to put on the pitch; the team keeps its formation");
        return;
    }
    if (engine::GameObject* old = CurrentFormationObject(*root)) engine::Destroy(*old);
    team.SetFormation(&CreateFormationInstance(*root, *formationTemplate));
}

void ReplaceTactics(InGameScriptableTeam& record, const ScriptableTeam& squad, const GameManager& manager) {
    if (const AttackTactic* attack = manager.GetTeamAttackTactic(squad.AttackType()))
        record.SetAttackTactic(*attack);
    else
        engine::Log::Error("Team management: no attack tactic " + std::string(EnumToString(squad.AttackType())));
    if (const DefendTactic* defence = manager.GetTeamDefenceTactic(squad.DefenceType()))
        record.SetDefendTactic(*defence);
    else
        engine::Log::Error("Team management: no defence tactic " + std::string(EnumToString(squad.DefenceType())));
}

void RepointMarkers(TeamPlayer& tp, const Formation& formation, int i) {
    tp.AttackingHomePosition = formation.PositionsAttackingRoot()->GetChild(i);
    tp.CurrentHomePosition = formation.PositionsCurrentHomeRoot()->GetChild(i);
    tp.DefendingHomePosition = formation.PositionsDefendingRoot()->GetChild(i);
    tp.KickOffHomePosition = formation.PositionsKickOffRoot()->GetChild(i);
    tp.Player->SetHomePosition(tp.CurrentHomePosition);
}

void RewriteRatings(Player& p, const Team& team, const PlayerDto& d) {
    p._accuracy = d.Accuracy();
    p._canJoinCornerKick = d.CanJoinCornerKick();
    p._diveSpeed = d.DiveSpeed();
    p._goalKeeping = d.GoalKeeping();
    p._jumpHeight = d.JumpHeight();
    p._power = d.Power();
    p._reach = d.Reach();
    p._speed = d.Speed();
    p._tackling = d.Tackling();
    p._diveDistance = d.JumpDistance();

    // The effective values from the team's base values, as the footballer's own set-up
    // derives them, except the turning rate, which takes the speed rating alone.
    p.ActuaDiveDistance = team.DiveDistance() * d.JumpDistance();
    p.ActualDiveSpeed = team.DiveSpeed() * d.DiveSpeed();
    p.ActuaJumpHeight = team.JumpHeight() * d.JumpHeight();
    p.ActualPower = team.Power() * d.Power();
    p.ActualReach = team.Reach() * d.Reach();
    p.ActualRotationSpeed = p._rotationSpeed * d.Speed();
    p.ActualSprintSpeed = team.JogSpeed() + (team.Speed() - team.JogSpeed()) * d.Speed();

    p.ShowIdentity(d.KitNumber(), d.KitName());
}

// Step 5. The match record's squad is rewritten in the new order, so that its entry i is
// again the footballer at place i, and the bench refers to its entries from 11 on.
void RebuildBench(Team& team, const std::vector<PlayerDto>& squad) {
    team.Substitues.clear();
    InGameScriptableTeam* record = team.TeamData();
    if (!record) return;
    std::vector<InGamePlayerDto>& players = record->Players();
    players.clear();
    players.reserve(squad.size());
    for (const PlayerDto& entry : squad) players.emplace_back(entry);
    for (std::size_t i = kPlayersOnThePitch; i < players.size(); ++i) team.Substitues.push_back(&players[i]);
}

}  // namespace

void UpdateTeamWithChanges(Team& team, const ScriptableTeam& squad, const GameManager& manager) {
    RebuildFormation(team, squad.FormationType());
    if (InGameScriptableTeam* record = team.TeamData()) ReplaceTactics(*record, squad, manager);

    const std::vector<PlayerDto>& entries = squad.Players();
    const Formation* formation = team.Formation();
    for (std::size_t i = 0; i < team.Players.size() && i < entries.size(); ++i) {
        TeamPlayer& tp = *team.Players[i];
        if (formation) RepointMarkers(tp, *formation, static_cast<int>(i));
        RewriteRatings(*tp.Player, team, entries[i]);
    }

    RebuildBench(team, entries);
}

}  // namespace game_manager::game_on
