/*
 * Sets up the corner in Enter and hands over to the next phase from Execute when a short wait
 * ends. HasCornerKick decides both times: the kicking team places ball, taker, team-mates and
 * camera and goes on to TakeCornerKick, while the other team only waits and then goes on to
 * DefendCornerKick, which does its own placing.
 */
#include "game/States/Entities/Team/CornerKickMainState/PrepareForCornerKick.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Time.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Player.h"
#include "game/Shell/CameraController.h"
#include "game/States/Entities/Team/CornerKickMainState/DefendCornerKick.h"
#include "game/States/Entities/Team/CornerKickMainState/RegionPlacement.h"
#include "game/States/Entities/Team/CornerKickMainState/TakeCornerKick.h"
#include "game/States/Entities/Team/SetPieceFallback.h"

using engine::Vec3;

namespace team::corner_kick {

void PrepareForCornerKick::Initialize() {
    TeamState::Initialize();
    const PitchRegions& regions = Owner()->_pitchRegions;
    cornerKickDefendMeshVertices = regions.CornerKickDefendMeshVertices();
    cornerKickSupportMeshVertices = regions.CornerKickSupportMeshVertices();
}

void PrepareForCornerKick::Enter() {
    _hasPlacedPlayers = false;
    if (Owner()->HasCornerKick) {
        // Longer than the 0.1 s of the defending team, so when both enter together the defenders
        // normally have subscribed to the taker's kick before the taker is instructed.
        _waitTime = 0.2f;
        // The order matters: PlaceBall settles the side and the ball position that PlaceTaker
        // reads, PlaceTaker sets the _teamPlayer that PlaceOthers leaves out, and PointCamera
        // needs the ball in its final place.
        PlaceBall();
        PlaceTaker();
        PlaceOthers();
        PointCamera();
    } else {
        _waitTime = 0.1f;
    }
}

void PrepareForCornerKick::Execute() {
    _waitTime -= engine::Time::deltaTime();
    if (_waitTime > 0.0f) return;
    if (Owner()->HasCornerKick)
        Machine()->ChangeState<TakeCornerKick>();
    else
        Machine()->ChangeState<DefendCornerKick>();
}

void PrepareForCornerKick::PlaceBall() {
    Team* team = Owner();
    Ball* ball = Ball::Instance();
    ball->Trap();
    // Sides as seen from the team's own goal.
    isBallOnLeftSide = team->Goal()->transform().InverseTransformPoint(team->CachedBallPosition).x < 0.0f;
    // Without a spot for this side the ball stays where it was trapped, and the taker is lined up
    // behind it there.
    if (engine::Transform* spot = isBallOnLeftSide ? team->_leftSideCornerKickSpot : team->_rightSideCornerKickSpot)
        ball->SetPosition(spot->position());
}

void PrepareForCornerKick::PlaceTaker() {
    Team* team = Owner();
    const InGameScriptableTeam& data = *team->TeamData();
    // From the left corner the kick goes to the team's right, and the other way round.
    const Vec3 right = team->transform().right();
    // With right = (1, 0, 0) and the ball in the left corner at x = -30, the taker stands at x =
    // -31 and faces +x; in the right corner at x = 30 it stands at x = 31 and faces -x.
    _rotationVector = isBallOnLeftSide ? right : -right;
    const int index = isBallOnLeftSide ? data.LeftSideCornerKickTaker() : data.RightSideCornerKickTaker();
    // at() throws for an index outside the squad; a negative one turns into a huge unsigned value
    // and throws as well.
    _teamPlayer = team->Players.at(static_cast<std::size_t>(index)).get();

    Player& taker = *_teamPlayer->Player;
    const Vec3 behindBall = (Ball::Instance()->Position() - _rotationVector).Flat();
    _teamPlayer->CurrentHomePosition->SetPosition(behindBall);
    taker.transform().SetPosition(behindBall);
    taker.transform().SetRotation(engine::Quat::LookRotation(_rotationVector));
    // TakeCornerKick and the opponent's DefendCornerKick both find the taker through this pointer,
    // so it must be set before either is entered.
    team->ControllingPlayer = &taker;
}

void PrepareForCornerKick::PlaceOthers() {
    Team* team = Owner();
    const Vec3 ball = Ball::Instance()->Position();
    // Those who stay back go first, then those who go up; each group shares its own budget.
    RegionPlacement stayBack(team->_pitchRegions.CornerKickDefendRegion, cornerKickDefendMeshVertices);
    RegionPlacement goUp(team->_pitchRegions.CornerKickSupportRegion, cornerKickSupportMeshVertices);
    for (bool joins : {false, true}) {
        RegionPlacement& placement = joins ? goUp : stayBack;
        for (const auto& tp : team->Players) {
            Player& p = *tp->Player;
            // The goalkeeper is left where it is, and the taker must not be drawn away from the
            // ball.
            if (p.PlayerType() != PlayerTypes::InFieldPlayer || tp.get() == _teamPlayer) continue;
            if (p.CanJoinCornerKick() != joins) continue;
            if (placement.Place(*tp)) FaceFlat(p, ball);
        }
    }
}

void PrepareForCornerKick::PointCamera() {
    CameraController* camera = CameraController::Instance();
    if (!camera) return;
    Team* team = Owner();
    Ball* ball = Ball::Instance();
    if (engine::GameObject* region = team->_pitchRegions.CornerKickSupportRegion)
        camera->SetTarget(&region->transform());
    camera->SetPosition(camera->CalculateNextPosition());
    // Seen from there the box may hide the ball behind the camera: then follow the ball.
    const Vec3 toBall = (ball->Position() - camera->Position()).Flat();
    // A negative dot product means behind the camera: looking along (0, 0, 1) with the ball at an
    // offset of (10, 0, -2) gives -2, so the target changes and the position is calculated again
    // for it.
    if (Vec3::Dot(camera->transform().forward(), toBall) < 0.0f) {
        camera->SetTarget(&ball->transform());
        camera->SetPosition(camera->CalculateNextPosition());
    }
}

}  // namespace team::corner_kick
