#pragma once
// The outfield footballers' pitch with animators (OffBallTestScene.h), plus what the
// throw-in and corner states use: corner regions built in code, and a record of what the
// takers report to their team.

#include <optional>
#include <string>
#include <vector>

#include "game/Entities/PitchRegions.h"
#include "game/States/Entities/InFieldPlayer/OffBallTestScene.h"
#include "game/States/Entities/InFieldPlayer/WaitMainState/WaitMainState.h"

namespace infield_test {

class SetPieceScene : public OffBallScene {
protected:
    // A corner support region of `side` whose points are `local` in a region object at
    // `position`, turned by `yaw` degrees; call before Start().
    GameObject* AddSupportRegion(Side& side, const std::vector<Vec3>& local, const Vec3& position = {},
                                 float yaw = 0.0f) {
        GameObject& region = scene.CreateGameObject(side.team->name() + "SupportRegion");
        region.transform().SetPosition(position);
        region.transform().SetRotation(Quat::Euler(0, yaw, 0));
        region.AddComponent<RegionMesh>()._vertices = local;
        side.team->_pitchRegions.CornerKickSupportRegion = &region;
        return &region;
    }

    // Every footballer of both sides stands and waits for its team, as the team's waiting
    // state leaves them before a restart.
    void EveryoneWaits() {
        for (Side* s : {&home, &away})
            for (Player* p : s->players) p->Invoke_OnInstructedToWait();
    }

    struct CornerReport {
        float ballTime;
        std::optional<Vec3> position;
        Player* receiver;
        float at;  // seconds after the recording started
    };
    struct ReceiveInstruction {
        Player* receiver;
        float time;
        Vec3 position;
    };

    // Records the taker's reports and the receive instructions of `players`; `clock` counts
    // the seconds stepped through StepUntil and Run.
    void Record(Player* taker, const std::vector<Player*>& players) {
        taker->OnTakeThrowIn.Add([this] { throwIns.push_back(clock); });
        taker->OnTakeCornerKick.Add([this](float t, std::optional<Vec3> p, Player* r) {
            corners.push_back({t, p, r, clock});
        });
        for (Player* p : players)
            p->OnInstructedToReceiveBall.Add([this, p](float time, Vec3 position) {
                received.push_back({p, time, position});
            });
    }
    std::vector<float> throwIns;
    std::vector<CornerReport> corners;
    std::vector<ReceiveInstruction> received;
    const float& clock = pitch.SteppedSeconds();

    void Run(float seconds) {
        StepUntil([] { return false; }, seconds);
    }

    static float Flat(const Vec3& a, const Vec3& b) { return Vec3::Distance(a.Flat(), b.Flat()); }
};

}  // namespace infield_test
