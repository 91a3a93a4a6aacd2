/*
 * Sets a team up for the kick-off within a single Enter call. Home spots move to the kick-off
 * markers and the footballers follow; then the team with the kick-off has its taker placed and
 * goes on to TakeKickOff, the other straight to WaitForKickOff.
 */
#include "game/States/Entities/Team/KickOffMainState/PrepareForKickOff.h"

#include "engine/scene/GameObject.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Pitch.h"
#include "game/Entities/Player.h"
#include "game/States/Entities/Team/KickOffMainState/TakeKickOff.h"
#include "game/States/Entities/Team/KickOffMainState/WaitForKickOff.h"

namespace team::kick_off {

void PrepareForKickOff::Enter() {
    Team* team = Owner();
    for (const auto& tp : team->Players) tp->CurrentHomePosition->SetPosition(tp->KickOffHomePosition->position());
    for (const auto& tp : team->Players) {
        tp->Player->SetPosition(tp->CurrentHomePosition->position());
        tp->Player->SetRotation(tp->KickOffHomePosition->rotation());
    }
    if (team->HasKickOff) {
        // Comes before the change of state, because TakeKickOff::Enter reads ControllingPlayer,
        // which PlaceTaker sets.
        PlaceTaker();
        Machine()->ChangeState<TakeKickOff>();
    } else {
        Machine()->ChangeState<WaitForKickOff>();
    }
}

void PrepareForKickOff::PlaceTaker() {
    Team* team = Owner();
    // The centre forward, last of the eleven, kicks off: it stands just far enough from the
    // centre spot, on its own side, to have the ball at its feet.
    TeamPlayer& taker = *team->Players.back();
    Player& player = *taker.Player;
    Machine()->GetState<TakeKickOff>()->ControllingPlayer = &taker;

    const engine::Vec3 spot =
        Pitch::Instance()->CenterSpot->position() +
        team->Goal()->transform().forward() * (player.BallContrallableDistance() + player.Radius());
    taker.CurrentHomePosition->SetPosition(spot);
    player.transform().SetPosition(spot);

    // The reference marker is moved to where the taker now stands and serves as its home until
    // TakeKickOff::Exit gives back CurrentHomePosition; its rotation, left as it was, decides
    // which way the taker faces.
    engine::Transform& refDirection = *team->_kickOffRefDirection;
    refDirection.SetPosition(player.Position());
    player.SetHomePosition(&refDirection);
    player.transform().SetRotation(refDirection.rotation());
}

}  // namespace team::kick_off
