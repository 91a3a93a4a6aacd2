#pragma once
// Common base of the goalkeeper's states: every state, main state or sub-state, reaches its
// goalkeeper through the top of its machine tree. The helpers below are the animator calls
// the states share.

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/Entities/Player.h"
#include "game/StateMachine/BHState.h"
#include "game/StateMachine/BState.h"
#include "game/StateMachines/GoalKeeperFSM.h"

namespace goalkeeper {

template <class Base>
class GoalKeeperStateT : public Base {
public:
    // The goalkeeper this state drives. Goalkeeper states only ever live in a
    // GoalKeeperFSM tree, so the cast is a plain one.
    Player* Owner() const { return static_cast<GoalKeeperFSM*>(this->SuperMachine())->Owner; }
};

using GoalKeeperState = GoalKeeperStateT<BState>;
using GoalKeeperHState = GoalKeeperStateT<BHState>;

// A goalkeeper built without a model (a bare test rig) has no animator; its states still
// decide and move, they just have nothing to animate.
inline void SetTrigger(const Player* p, const char* name) {
    if (engine::Animator* a = p->Animator()) a->SetTrigger(name);
}
inline void ResetTrigger(const Player* p, const char* name) {
    if (engine::Animator* a = p->Animator()) a->ResetTrigger(name);
}
inline void SetBool(const Player* p, const char* name, bool value) {
    if (engine::Animator* a = p->Animator()) a->SetBool(name, value);
}
inline void SetFloatNow(const Player* p, const char* name, float value) {
    if (engine::Animator* a = p->Animator()) a->SetFloat(name, value);
}
// The locomotion blends ease in over a tenth of a second with a fixed step, whatever the
// frame length.
inline void SetFloatEased(const Player* p, const char* name, float value) {
    if (engine::Animator* a = p->Animator()) a->SetFloat(name, value, 0.1f, 0.1f);
}

// -1, 0 or 1; unlike Mathf::Sign, zero stays zero (standing still must not read as walking).
inline float SignOrZero(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

template <class Widget>
void HideWidget(Widget& w) {
    if (w.Root) w.Root->SetActive(false);
}

}  // namespace goalkeeper
