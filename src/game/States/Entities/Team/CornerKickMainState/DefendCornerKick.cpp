/*
 * Follows a corner from the defending side through two events of the opponent. The taker's own
 * event comes at the kick and sends the nearest defender to the target point; the team's event
 * comes when the flight time has run out and ends this state. Until then Execute keeps repeating
 * the call to defend.
 */
#include "game/States/Entities/Team/CornerKickMainState/DefendCornerKick.h"

#include "engine/core/Time.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Player.h"
#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/Team/CornerKickMainState/RegionPlacement.h"
#include "game/States/Entities/Team/DefendMainState/DefendMainState.h"
#include "game/States/Entities/Team/SetPieceFallback.h"
#include "game/Utilities/ActionUtility.h"

using engine::Vec3;

namespace team::corner_kick {

void DefendCornerKick::Initialize() {
    TeamState::Initialize();
    // The points are local to the opponent's region, so one copy serves every corner;
    // RegionPlacement turns them into pitch positions at each draw.
    _oppTeamcornerKickAttackMeshVertices = Owner()->Opponent()->_pitchRegions.CornerKickSupportMeshVertices();
}

void DefendCornerKick::Enter() {
    Team* team = Owner();
    _hasMessagedPlayers = false;
    // With frames of 0.04 s this runs 0.06, 0.02, -0.02, so the first call to defend goes out on
    // the third frame.
    _waitTime = 0.1f;
    PlaceDefenders();
    _subscriptions.Add<&DefendCornerKick::Instance_OnOppTakeCornerKick>(team->Opponent()->OnTakeCornerKick, this);
    // The taker is whoever controls the ball for the opponent at this moment; a later change of
    // that field is not followed.
    _oppTaker = team->Opponent()->ControllingPlayer;
    if (_oppTaker)
        _subscriptions.Add<&DefendCornerKick::Instance_OnOppPlayerTakeCornerKick>(_oppTaker->OnTakeCornerKick, this);
}

void DefendCornerKick::Execute() {
    _waitTime -= engine::Time::deltaTime();
    // Sent every frame while the corner lasts: footballers already defending it ignore the
    // repeats, and one that only now stands waiting still hears it.
    if (_waitTime <= 0.0f) ActionUtility::Invoke_Action(Owner()->OnDefendCornerKick);
}

void DefendCornerKick::Exit() {
    _subscriptions.Clear();
    _oppTaker = nullptr;
}

void DefendCornerKick::PlaceDefenders() {
    Team* team = Owner();
    const Vec3 ball = Ball::Instance()->Position();
    // The defenders gather where the attackers do.
    RegionPlacement placement(team->Opponent()->_pitchRegions.CornerKickSupportRegion,
                              _oppTeamcornerKickAttackMeshVertices);
    // One placement serves the whole loop, so its 11 draws are shared: if the first footballer
    // uses four, seven are left for the others.
    for (const auto& tp : team->Players) {
        Player& p = *tp->Player;
        // Set ahead of the goalkeeper's early continue, so that it reaches the goalkeeper too.
        p.IsTeamInControl = false;
        if (p.PlayerType() == PlayerTypes::Goalkeeper) {
            p.SetPosition(tp->CurrentHomePosition->position());
            continue;
        }
        if (!placement.Place(*tp)) continue;
        // Place has just moved both the footballer and its home spot; an old move target would
        // make it run away from there.
        p.RPGMovement()->SetMoveTarget(tp->CurrentHomePosition->position());
        FaceFlat(p, ball);
    }
}

void DefendCornerKick::Instance_OnOppPlayerTakeCornerKick(float /*ballTime*/, std::optional<Vec3> position,
                                                          Player* /*receiver*/) {
    // A kick without a target point gives nothing to measure from, so no defender is singled out.
    if (!position) return;
    if (TeamPlayer* closest = Owner()->GetClosestPlayerToPoint(*position))
        closest->Player->Invoke_OnBecameTheClosestPlayerToBall();
}

// The change goes through the outer machine because DefendMainState lies outside the corner kick's
// own states.
void DefendCornerKick::Instance_OnOppTakeCornerKick() { SuperMachine()->ChangeState<DefendMainState>(); }

}  // namespace team::corner_kick
