/*
 * Places the whole team at once on entry, then counts down a short pause before moving to taking
 * or defending the throw. HasThrowIn decides both the line-up and the next state, so it must be
 * set before this state is entered. PlaceThrower also records the thrower as the team's
 * controlling player, which is where TakeThrowIn finds it.
 */
#include "game/States/Entities/Team/ThrowInMainState/PrepareForThrowIn.h"

#include "engine/core/Time.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Player.h"
#include "game/States/Entities/Team/SetPieceFallback.h"
#include "game/States/Entities/Team/ThrowInMainState/DefendThrowIn.h"
#include "game/States/Entities/Team/ThrowInMainState/TakeThrowIn.h"

using engine::Vec3;

namespace team::throw_in {

void PrepareForThrowIn::Enter() {
    Team* team = Owner();
    _normalizedBallPosition = team->CachedBallPosition.Flat();
    if (team->HasThrowIn) {
        _waitTime = 0.3f;
        PlaceThrower();
        team->MovePlayersUpField();
    } else {
        _waitTime = 0.1f;
        // A thrower kept from an earlier throw-in would be skipped by PlaceOthers and left where
        // it stood.
        _teamPlayer = nullptr;
        team->MovePlayersDownField();
    }
    // Comes last because it needs to know the thrower and uses the home spots after the team has
    // been moved up or down.
    PlaceOthers();
}

void PrepareForThrowIn::Execute() {
    _waitTime -= engine::Time::deltaTime();
    // With 0.1 s to wait and frames of 0.04 s, the time left runs 0.06, 0.02, -0.02, so the third
    // frame moves on.
    if (_waitTime > 0.0f) return;
    if (Owner()->HasThrowIn)
        Machine()->ChangeState<TakeThrowIn>();
    else
        Machine()->ChangeState<DefendThrowIn>();
}

void PrepareForThrowIn::PlaceThrower() {
    Team* team = Owner();
    const InGameScriptableTeam& data = *team->TeamData();
    // Left and right as the team sees the pitch; the middle line counts as left.
    const bool onLeft = team->transform().InverseTransformPoint(_normalizedBallPosition).x <= 0.0f;
    const int index = onLeft ? data.LeftSideThrowInTake() : data.RightSideThrowInTake();
    // The index comes from the team's data; at() throws if it lies outside the squad, a negative
    // one included, since the cast makes it huge.
    _teamPlayer = team->Players.at(static_cast<std::size_t>(index)).get();
    // From the left touch line the pitch lies to the team's right, and the other way round.
    const Vec3 right = team->transform().right();
    // A ball at x = -30 in the team's own space is on the left, so the left-side thrower is used
    // and faces the team's right.
    _rotationVector = onLeft ? right : -right;

    Player& thrower = *_teamPlayer->Player;
    thrower.transform().SetPosition(_normalizedBallPosition);
    thrower.transform().SetRotation(engine::Quat::LookRotation(_rotationVector));
    team->ControllingPlayer = &thrower;
    Ball::Instance()->CurrentOwner = &thrower;
}

void PrepareForThrowIn::PlaceOthers() {
    Team* team = Owner();
    for (const auto& tp : team->Players) {
        Player& p = *tp->Player;
        if (p.PlayerType() != PlayerTypes::InFieldPlayer || tp.get() == _teamPlayer) continue;
        FaceFlat(p, _normalizedBallPosition);
        p.SetPosition(tp->CurrentHomePosition->position());
        if (engine::Transform* home = p.HomePosition()) home->SetPosition(tp->CurrentHomePosition->position());
    }
}

}  // namespace team::throw_in
