#pragma once
// Common base of the outfield footballer's states: every state, main state or sub-state,
// reaches its footballer through the top of its machine tree. The small helpers below are
// the animator and marker calls that nearly every state makes.

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/input/Input.h"
#include "engine/core/Time.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Player.h"
#include "game/StateMachine/BHState.h"
#include "game/StateMachine/BState.h"
#include "game/StateMachines/InFieldPlayerFSM.h"

namespace infield {

template <class Base>
class InFieldPlayerStateT : public Base {
public:
    // The footballer this state drives. Outfield states only ever live in an
    // InFieldPlayerFSM tree, so the cast is a plain one.
    Player* Owner() const { return static_cast<InFieldPlayerFSM*>(this->SuperMachine())->Owner; }
};

using InFieldPlayerState = InFieldPlayerStateT<BState>;
using InFieldPlayerHState = InFieldPlayerStateT<BHState>;

// A footballer built without a model (a bare test rig) has no animator; its states still
// decide and move, they just have nothing to animate.
inline void SetTrigger(const Player* p, const char* name) {
    if (engine::Animator* a = p->Animator()) a->SetTrigger(name);
}
inline void ResetTrigger(const Player* p, const char* name) {
    if (engine::Animator* a = p->Animator()) a->ResetTrigger(name);
}
// The run blend, set by most states every frame: by id, not by name.
inline constexpr int kForwardParameter = engine::Animator::StringToHash("Forward");
// The run blend, eased in over a tenth of a second scaled by the frame.
inline void SetForward(const Player* p, float value) {
    if (engine::Animator* a = p->Animator())
        a->SetFloat(kForwardParameter, value, 0.1f, 0.1f * engine::Time::deltaTime());
}
// The run blend, eased with a fixed step whatever the frame length.
inline void SetForwardFixedStep(const Player* p, float value) {
    if (engine::Animator* a = p->Animator()) a->SetFloat(kForwardParameter, value, 0.1f, 0.1f);
}
// The run blend, at once.
inline void SetForwardNow(const Player* p, float value) {
    if (engine::Animator* a = p->Animator()) a->SetFloat(kForwardParameter, value);
}

// The touch controls. The stick's axes lie on the pitch as (-vertical, 0, horizontal).
inline constexpr const char* kButtonShortPassPress = "ShortPass/Press";
inline constexpr const char* kButtonLongPass = "LongPass";
inline constexpr const char* kButtonShoot = "Shoot";
inline constexpr const char* kButtonSprint = "Sprint";
inline engine::Vec3 StickInput() {
    return {-engine::Input::GetAxisRaw("Vertical"), 0.0f, engine::Input::GetAxisRaw("Horizontal")};
}
inline bool HasStickInput(const engine::Vec3& input) { return input.sqrMagnitude() >= 1e-10f; }

// Whether the footballer who has the ball still has it at its feet. A holder carries the
// ball exactly at the edge of its reach (PlaceBallInfronOfMe), and along much of the pitch
// float rounding puts that point a fraction of a micrometre outside the reach, which would
// make the holder untouchable there: allow a millimetre.
inline bool IsBallAtHoldersFeet(const Player* holder) {
    constexpr float kCarryTolerance = 1e-3f;
    return holder->IsPositionWithinDistance(holder->Position(), Ball::Instance()->NormalizedPosition(),
                                            holder->BallContrallableDistance() + holder->Radius() + kCarryTolerance);
}

// Whether a footballer other than `p` has claimed the ball (dribbling it, turning with it,
// about to receive it).
inline bool IsBallClaimedByAnother(const Player* p) {
    const Player* holder = Ball::Instance()->CurrentOwner;
    return holder && holder != p;
}

// Any of the footballer's information widgets (PlayerInfoWidgets.h): shown is its Root active.
template <class Widget>
bool IsWidgetShown(const Widget& w) {
    return w.Root && w.Root->activeSelf();
}
template <class Widget>
void ShowWidget(Widget& w, bool show) {
    if (w.Root) w.Root->SetActive(show);
}

}  // namespace infield
