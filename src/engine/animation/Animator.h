#pragma once
// The animator component: plays an AnimatorController for one character.
//
// It is part of the simulation, not decoration: kicks, throws and catches happen on its
// animation events, and states wait for its layers. So it runs headless and reproducibly:
// no wall clock, no random numbers of its own, scaled game time only (time scale 0 freezes
// it completely).
//
// One update (AnimatorSystem calls it after the timed tasks of each frame):
//   1. per layer, in index order: advance the playing state(s); fire the animation events
//      whose times lie in (previous time, current time] (a state's first update includes
//      its start time, and a loop fires each pass); then finish a cross-fade whose time is
//      up, or start the first transition whose conditions hold (any-state transitions
//      first, then the current state's, in authored order), which consumes its triggers.
//      State behaviours get OnStateEnter when a state starts playing and OnStateExit when
//      the cross-fade out of it completes.
//   2. curve-driven parameters take the values of the curves of the playing states;
//   3. OnStateUpdate of the playing states' behaviours;
//   4. the root-motion pass: OnAnimatorMove() of every component on the object;
//   5. one IK pass per layer that asks for it: OnAnimatorIK(layerIndex) of every component.
//
// Parameter names that do not exist, or calls of the wrong type, are logged once per
// controller as warnings and otherwise ignored, the way content mistakes should behave.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorEvents.h"
#include "engine/scene/Component.h"
#include "engine/core/Math.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

// Bones a character rig exposes as child objects named after them ("LeftHand", ...).
enum class HumanBodyBones { Hips, Spine, Head, LeftHand, RightHand, LeftFoot, RightFoot };
const char* HumanBodyBoneName(HumanBodyBones bone);

// What a layer is playing, as game code asks it.
struct AnimatorStateInfo {
    const AnimatorState* state = nullptr;  // nullptr: nothing (e.g. no transition running)
    int layerIndex = -1;
    // Passes completed plus the fraction of the current one; a non-looping state keeps
    // counting past 1 while it holds its last pose.
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds of one pass at speed 1 (blend-weighted for blends)
    float speed = 1.0f;
    bool loop = false;

    bool valid() const { return state != nullptr; }
    const std::string& name() const;      // "" when !valid()
    const std::string& fullName() const;  // "<layer>.<state>"
    // True for the short name or the full "<layer>.<state>" name.
    bool IsName(const std::string& stateName) const;
    bool IsTag(const std::string& tag) const;
};

struct AnimatorIKGoalState {
    Vec3 position;
    Quat rotation;
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
};

struct AnimatorLookAt {
    Vec3 position;
    float weight = 0.0f;
    float bodyWeight = 0.0f;
    float headWeight = 1.0f;
    float eyesWeight = 0.0f;
    float clampWeight = 0.5f;
};

// One state's share of a layer's pose, for a renderer that poses a rig procedurally.
struct AnimatorStatePose {
    const AnimatorState* state = nullptr;
    // Position within the clip: the fraction of the current pass when looping, clamped to
    // [0, 1] otherwise.
    float clipTime = 0.0f;
    // One weight per state->motions entry (they sum to 1); nullptr for an empty state.
    const float* motionWeights = nullptr;
};

struct AnimatorLayerPose {
    AnimatorStatePose current;   // the state playing (the one fading in during a transition)
    AnimatorStatePose previous;  // the state fading out; state == nullptr when not fading
    float currentWeight = 1.0f;  // share of `current`; `previous` has the rest
    float layerWeight = 1.0f;
};

class Animator : public CloneableComponent<Animator> {
public:
    Animator() = default;
    explicit Animator(std::string controllerName) : controllerName_(std::move(controllerName)) {}
    // Copies what is authored (controller and speed); playback starts afresh.
    Animator(const Animator& other);
    ~Animator() override;

    // --- controller ---
    const std::string& controllerName() const { return controllerName_; }
    // The controller asset ("Footballer" -> assets/animators/Footballer.json), loaded when
    // the animator comes to life (at once if it already has).
    void SetControllerName(std::string name);
    // Uses a controller built elsewhere; playback restarts from the default states.
    void SetController(AnimatorControllerPtr controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Multiplies the game time the animator advances by.
    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }

    // --- parameters ---
    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    // Critically damped approach towards `value`, reaching it in about `dampTime` seconds
    // when called every `deltaTime` seconds. A deltaTime of 0 changes nothing.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;
    // The same calls by a parameter's id (StringToHash of its name), for code that sets a
    // parameter every frame.
    static constexpr int StringToHash(std::string_view name) { return AnimatorParameterId(name); }
    void SetTrigger(int id);
    void ResetTrigger(int id);
    void SetBool(int id, bool value);
    void SetInteger(int id, int value);
    void SetFloat(int id, float value);
    void SetFloat(int id, float value, float dampTime, float deltaTime);
    float GetFloat(int id) const;

    // --- layers and states ---
    int layerCount() const { return static_cast<int>(layers_.size()); }
    const std::string& GetLayerName(int layerIndex) const;
    int GetLayerIndex(const std::string& layerName) const;  // -1 when absent
    float GetLayerWeight(int layerIndex) const;
    void SetLayerWeight(int layerIndex, float weight);
    // During a cross-fade the current state is the one being left.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    // The state being faded in; !valid() outside a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
    bool IsInTransition(int layerIndex) const;
    // Switches a layer to a state at once, without a cross-fade.
    void Play(const std::string& stateName, int layerIndex = 0, float normalizedTime = 0.0f);
    AnimatorLayerPose GetLayerPose(int layerIndex) const;

    // --- inverse kinematics ---
    // Goals are kept for the renderer. A goal nobody sets during an IK pass falls back to
    // weight 0 at the next pass, so a state that stops steering a hand releases it.
    void SetIKPosition(AvatarIKGoal goal, const Vec3& position);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotation(AvatarIKGoal goal, const Quat& rotation);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    Vec3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
    float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).positionWeight; }
    Quat GetIKRotation(AvatarIKGoal goal) const { return Goal(goal).rotation; }
    float GetIKRotationWeight(AvatarIKGoal goal) const { return Goal(goal).rotationWeight; }
    void SetLookAtPosition(const Vec3& position);
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f, float eyesWeight = 0.0f,
                         float clampWeight = 0.5f);
    const AnimatorIKGoalState& ikGoal(AvatarIKGoal goal) const { return Goal(goal); }
    const AnimatorLookAt& lookAt() const { return lookAt_.value; }

    // The rig's bone object below this one (named as HumanBodyBoneName), or nullptr.
    Transform* GetBoneTransform(HumanBodyBones bone) const;

    // --- behaviours ---
    template <class T>
    T* GetBehaviour() const {
        for (const auto& layer : layers_)
            for (const auto& state : layer.behaviours)
                for (const auto& b : state)
                    if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (const auto& layer : layers_)
            for (const auto& state : layer.behaviours)
                for (const auto& b : state)
                    if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }

    // One animator update of `deltaTime` seconds (scaled by speed()). The animator system
    // calls it every frame; tests may call it directly.
    void UpdateAnimator(float deltaTime);

    // Updates every enabled animator on an active object, in the order they were enabled.
    static void UpdateAllEnabled(float deltaTime);
    static std::size_t EnabledCount();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct ParamValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
        float velocity = 0.0f;  // damped SetFloat
    };
    struct Playback {
        int state = -1;
        float time = 0.0f;       // normalised, passes included
        float prevTime = 0.0f;   // time before the last advance
        bool fresh = true;       // the next advance's interval includes its start
        bool inclusive = false;  // the last advance's interval included its start
        float effectiveLength = 1.0f;
        std::vector<float> weights;
    };
    struct LayerRuntime {
        Playback cur, next;
        bool inTransition = false;
        float elapsed = 0.0f;
        float duration = 0.0f;
        float weight = 1.0f;
        bool started = false;     // the default state's OnStateEnter has run
        unsigned generation = 0;  // bumped on every state change
        // The last search for a transition out of `turnedDownState` found every candidate
        // turned down by its conditions alone; while no parameter a condition reads has
        // changed since (`turnedDownAt`), a search would find the same.
        bool turnedDown = false;
        int turnedDownState = -1;
        unsigned turnedDownAt = 0;
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;
    };
    struct GoalSlot {
        AnimatorIKGoalState value;
        bool touched = false;
    };
    struct LookAtSlot {
        AnimatorLookAt value;
        bool touched = false;
    };

    void Build();
    int Param(std::string_view name, AnimatorParameterType type, const char* call) const;
    int Param(int id, AnimatorParameterType type, const char* call) const;
    // Whether the parameter's definition suits the call; warns once when it does not.
    bool Suits(int index, AnimatorParameterType type, const char* call) const;
    // The writes behind the calls by name and by id.
    void WriteTrigger(int index, bool value);
    void WriteBool(int index, bool value);
    void WriteInteger(int index, int value);
    void WriteFloat(int index, float value);
    void WriteFloatDamped(int index, float value, float dampTime, float deltaTime);
    // Notes that a parameter took a new value: if a condition reads it, a transition turned
    // down before may start now.
    void Changed(int index);
    void Warn(const std::string& key, const std::string& message) const;
    const AnimatorLayerDef& LayerDef(int layerIndex) const;
    void CheckLayer(int layerIndex, const char* call) const;
    const AnimatorIKGoalState& Goal(AvatarIKGoal goal) const { return goals_[static_cast<int>(goal)].value; }

    void StartPlayback(Playback& pb, int layerIndex, int state, float normalizedTime);
    void Advance(Playback& pb, const AnimatorState& s, float dt);
    void FireEvents(int layerIndex, const Playback& pb);
    void Dispatch(int layerIndex, const AnimatorState& s, const AnimationEventDef& e);
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitTimeReached(const AnimatorTransition& t, const Playback& pb, bool loop, float dt, float& carry) const;
    // `onlyConditions` is left true when every candidate failed on its conditions (none
    // waited for its exit time).
    const AnimatorTransition* FindTransition(const LayerRuntime& layer, int layerIndex, float dt, float& carry,
                                             bool& onlyConditions) const;
    void BeginTransition(int layerIndex, const AnimatorTransition& t, float carry);
    void CompleteTransition(int layerIndex);
    void UpdateLayer(int layerIndex, float dt);
    void UpdateCurves();
    void CallEnter(int layerIndex, const Playback& pb);
    void CallUpdate(int layerIndex, const Playback& pb);
    void CallExit(int layerIndex, const Playback& pb);
    AnimatorStateInfo InfoOf(int layerIndex, const Playback& pb) const;
    static float ClipTime(const Playback& pb, const AnimatorState& s);
    bool StillRunning(unsigned serial) const;

    std::string controllerName_;
    AnimatorControllerPtr controller_;
    float speed_ = 1.0f;
    std::vector<ParamValue> params_;
    std::vector<int> curveParams_;
    std::vector<LayerRuntime> layers_;
    GoalSlot goals_[4];
    LookAtSlot lookAt_;
    bool registered_ = false;
    bool awake_ = false;
    mutable bool warnedNoController_ = false;
    // Bumped whenever the playback is rebuilt, so an update notices a controller swapped
    // from inside one of its own callbacks.
    unsigned buildSerial_ = 0;
    // The switch count when this animator was last found alive, active and enabled: its
    // callbacks seldom switch anything, so most checks after them end at one comparison.
    mutable std::uint64_t runningAt_ = ~std::uint64_t{0};
    // Bumped whenever a parameter that some condition reads changes value.
    unsigned conditionChanges_ = 0;
};

}  // namespace engine
