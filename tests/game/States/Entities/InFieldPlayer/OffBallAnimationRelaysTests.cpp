// The pieces between a footballer's animator and the game: the idle variation chooser, the
// relay of the animator's passes to the footballer's machine, and the hand carrying a ball.

#include <set>
#include <vector>

#include "game/Entities/AnimationRelays/ParentBallToHand.h"
#include "game/Entities/AnimationRelays/WaitThenRandomlyChooseState.h"
#include "game/States/Entities/InFieldPlayer/OffBallTestScene.h"
#include "game/StateMachine/BFSM.h"
#include "game/StateMachine/BState.h"

namespace infield_test {
namespace {

// Checks what passes between an animator and the game. Idle animators are watched until each has
// moved on to a variation. Root-motion and IK passes are followed through the relay on the model,
// to the owning player and on to whichever of its two machines fits its role. A last test checks
// that a carried ball copies the hand's position and rotation. Everything is driven by stepping
// frames after Start, so the components run as they do in play.
class AnimationRelays : public OffBallScene {};

TEST_F(AnimationRelays, IdleAnimationPicksAVariationAfterARandomPartOfItsWait) {
    std::vector<engine::Animator*> animators;
    // Ten idlers, so that both variations can be expected to turn up: with equal chances, all ten
    // would agree only 2 times in 1024.
    for (int i = 0; i < 10; ++i) {
        GameObject& o = scene.CreateGameObject("Idler" + std::to_string(i));
        animators.push_back(&o.AddComponent<engine::Animator>("Footballer"));
    }
    Start();
    auto* chooser = animators[0]->GetBehaviour<WaitThenRandomlyChooseState>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_FLOAT_EQ(chooser->_waitTime, 3.0f);
    EXPECT_EQ(chooser->_numberOfStates, 2);

    // Every idler leaves for one of the two variations within the 3 s wait, and
    // "RandomState" is back to 0 once the idle state has been left.
    struct Watch {
        // The "RandomState" value read when the transition begins; -1 means none has been seen
        // yet.
        int chosen = -1;
        std::string next;
        bool left = false;
        // The same parameter read again once the transition is over, when it should be 0.
        int afterLeaving = -1;
    };
    std::vector<Watch> watch(animators.size());
    // Does the watching as well as the test for the end, so it must look at every animator each
    // frame before it answers; stopping at the first unfinished one would miss transitions on the
    // others.
    auto allLeft = [&] {
        for (std::size_t i = 0; i < animators.size(); ++i) {
            engine::Animator* a = animators[i];
            Watch& w = watch[i];
            // The choice is read on the first frame of the transition, before the parameter goes
            // back to 0.
            if (w.chosen < 0 && a->IsInTransition(0)) {
                w.chosen = a->GetInteger("RandomState");
                w.next = a->GetNextAnimatorStateInfo(0).name();
            } else if (w.chosen >= 0 && !w.left && !a->IsInTransition(0)) {
                w.left = true;
                w.afterLeaving = a->GetInteger("RandomState");
            }
        }
        for (const Watch& w : watch)
            if (!w.left) return false;
        return true;
    };
    // Up to 3 s of waiting, plus half a second for the transition itself to finish.
    ASSERT_TRUE(StepUntil(allLeft, 3.0f + 0.5f));
    std::set<std::string> variations;
    for (const Watch& w : watch) {
        EXPECT_GE(w.chosen, 1);
        EXPECT_LE(w.chosen, 2);
        EXPECT_TRUE(w.next == "IdleLookAround" || w.next == "IdleStretch") << w.next;
        EXPECT_EQ(w.afterLeaving, 0);
        variations.insert(w.next);
    }
    EXPECT_EQ(variations.size(), 2u);
}

// Counts what the relay passes on.
struct PassRecorder : BState {
    int ik = 0;
    int move = 0;
    std::set<int> layers;
    void OnAnimatorExecuteIK(int layerIndex) override {
        ++ik;
        // Layers are kept as a set, so repeated passes on one layer leave a single entry.
        layers.insert(layerIndex);
    }
    void OnAnimatorExecuteMove() override { ++move; }
};

TEST_F(AnimationRelays, RelayPassesTheAnimatorsPassesToTheMachineOfTheFootballersKind) {
    GameObject& body = scene.CreateGameObject("Footballer");
    Player& player = body.AddComponent<Player>();
    player._playerType = PlayerTypes::InFieldPlayer;
    GameObject& model = scene.CreateGameObject("Model", &body.transform());
    model.AddComponent<engine::Animator>("Footballer");
    // The relay sits on the model, not on the player's own object, so it has to be told whom it
    // serves.
    model.AddComponent<PlayerAnimationEvents>().Owner = &player;
    Start();

    // Two machines with the same recorder state, so that a pass sent to the wrong one shows up as
    // a count.
    BFSM outfield, keeper;
    for (BFSM* m : {&outfield, &keeper}) {
        m->AddState<PassRecorder>();
        m->SetCurrentState<PassRecorder>();
    }
    player.InFieldPlayerFSM = &outfield;
    player.GoalKeeperFSM = &keeper;
    auto* outfieldPasses = outfield.GetState<PassRecorder>();
    auto* keeperPasses = keeper.GetState<PassRecorder>();

    Step(5);
    // One root-motion pass and one IK pass (the base layer asks for it) per frame.
    EXPECT_EQ(outfieldPasses->move, 5);
    EXPECT_EQ(outfieldPasses->ik, 5);
    EXPECT_EQ(outfieldPasses->layers, std::set<int>{0});
    EXPECT_EQ(keeperPasses->ik + keeperPasses->move, 0);

    // The role is looked up at each pass, not remembered from Start, so changing it redirects the
    // very next frame.
    player._playerType = PlayerTypes::Goalkeeper;
    Step(3);
    EXPECT_EQ(keeperPasses->move, 3);
    EXPECT_EQ(keeperPasses->ik, 3);
    // Still the 5 from before: the outfield machine gets nothing more once the role has changed.
    EXPECT_EQ(outfieldPasses->move, 5);

    int contacts = 0;
    player.OnInstructedToInteractWithBall.Add([&] { ++contacts; });
    // Called directly, as the animation clip's event would do; the player must raise its own event
    // exactly once.
    model.GetComponent<PlayerAnimationEvents>()->Invoke_InteractWithBall();
    EXPECT_EQ(contacts, 1);
    // Only a goalkeeper returns to idle on this event; an outfield player ignores it.
    player._playerType = PlayerTypes::InFieldPlayer;
    EXPECT_NO_THROW(model.GetComponent<PlayerAnimationEvents>()->GoToIdleState());
    EXPECT_TRUE(keeper.IsCurrentState<PassRecorder>());

    // Both machines are locals of this test, while the player belongs to the scene; clearing the
    // pointers keeps it from reaching machines that no longer exist.
    player.InFieldPlayerFSM = nullptr;
    player.GoalKeeperFSM = nullptr;
}

TEST_F(AnimationRelays, BallFollowsTheHandEveryFrame) {
    GameObject& hand = scene.CreateGameObject("Hand");
    GameObject& carried = scene.CreateGameObject("CarriedBall");
    auto& parent = scene.CreateGameObject("Carrier").AddComponent<ParentBallToHand>();
    parent._ball = &carried.transform();
    parent._hand = &hand.transform();
    Start();
    // Moved after Start, so the ball can only get here through the per-frame update.
    hand.transform().SetPosition(Vec3(1, 2, 3));
    hand.transform().SetRotation(Quat::Euler(0, 90, 0));
    Step(1);
    EXPECT_LT(Vec3::Distance(carried.transform().position(), Vec3(1, 2, 3)), 1e-5f);
    EXPECT_TRUE(carried.transform().rotation() == Quat::Euler(0, 90, 0));
    // A second move shows that the ball keeps following and was not just placed once.
    hand.transform().SetPosition(Vec3(-4, 1, 0));
    Step(1);
    EXPECT_LT(Vec3::Distance(carried.transform().position(), Vec3(-4, 1, 0)), 1e-5f);
}

}  // namespace
}  // namespace infield_test
