/*
 * Plays state-machine animation for game objects and feeds the result to behaviours, event
 * receivers, pose readers and IK. Enabled animators sit in one process-wide list, and each pass
 * advances every layer, fires clip events, picks transitions, writes curve-driven parameters and
 * then calls out to state behaviours and sibling components. Those calls may re-enter the
 * animator, so two counters guard the loops: buildSerial_ changes when the runtime arrays are
 * thrown away, and a layer's generation changes when its playback is redirected. After a callback,
 * code compares them before it touches the layer again.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// --- enabled animators, in the order they were enabled ---

namespace {
// The pointers are not owned: an animator adds itself in OnEnable and takes itself out in
// OnDisable or its destructor. While iterating is above zero the list may hold null entries, and
// holes records that a sweep is due.
struct Registry {
    std::vector<Animator*> list;
    int iterating = 0;
    bool holes = false;
};
// A function-local static is built on first use, so the order in which translation units are
// initialised does not matter.
Registry& Enabled() {
    static Registry r;
    return r;
}

void Unregister(Animator* a) {
    Registry& r = Enabled();
    auto it = std::find(r.list.begin(), r.list.end(), a);
    if (it == r.list.end()) return;
    // Erasing here would shift later entries down by one. With the loop at index 2, removing entry
    // 1 would move entry 3 into slot 2, and the loop would step over it.
    if (r.iterating > 0) {
        // The update loop walks the list by index: leave a hole, close it afterwards.
        *it = nullptr;
        r.holes = true;
    } else {
        r.list.erase(it);
    }
}

// Marks a pass over the list as running. Passes can nest, so this is a depth and not a flag: only
// the outermost guard closes the holes. Because the work is in the destructor, the count also
// comes back down when a callback throws.
struct IterationGuard {
    IterationGuard() { ++Enabled().iterating; }
    ~IterationGuard() {
        Registry& r = Enabled();
        if (--r.iterating == 0 && r.holes) {
            r.list.erase(std::remove(r.list.begin(), r.list.end(), nullptr), r.list.end());
            r.holes = false;
        }
    }
};

// Gives the name accessors something with static lifetime to return by reference when there is no
// state.
const std::string kEmpty;

// Frame times summed in floats land a hair short of or past the exact clip time: 48 frames
// of 1/60 s over a 0.8 s clip give 0.99999994. Times within this much (normalised, 10 us of a
// 1 s clip) of a boundary count as having reached it. Both ends of every interval shift by
// the same amount, so consecutive intervals still meet and nothing fires twice.
constexpr float kTimeTolerance = 1e-5f;
// The same idea for cross-fade durations, in seconds.
constexpr float kDurationTolerance = 1e-6f;
}  // namespace

void Animator::UpdateAllEnabled(float deltaTime) {
    IterationGuard guard;
    Registry& r = Enabled();
    // Animators enabled during the pass wait for the next one.
    const std::size_t n = r.list.size();
    // Slots are re-read by index because a callback may push into the vector and reallocate it,
    // which would invalidate iterators. A null slot is an animator that unregistered earlier in
    // this pass.
    for (std::size_t i = 0; i < n && i < r.list.size(); ++i) {
        Animator* a = r.list[i];
        if (a && a->IsAlive() && a->isActiveAndEnabled()) a->UpdateAnimator(deltaTime);
    }
}

// Counts entries that are not null, so the figure is also right when asked in the middle of a
// pass, while holes are still in the list.
std::size_t Animator::EnabledCount() {
    const Registry& r = Enabled();
    return static_cast<std::size_t>(
        std::count_if(r.list.begin(), r.list.end(), [](Animator* a) { return a != nullptr; }));
}

// --- names ---

const char* HumanBodyBoneName(HumanBodyBones bone) {
    switch (bone) {
        case HumanBodyBones::Hips:
            return "Hips";
        case HumanBodyBones::Spine:
            return "Spine";
        case HumanBodyBones::Head:
            return "Head";
        case HumanBodyBones::LeftHand:
            return "LeftHand";
        case HumanBodyBones::RightHand:
            return "RightHand";
        case HumanBodyBones::LeftFoot:
            return "LeftFoot";
        case HumanBodyBones::RightFoot:
            return "RightFoot";
    }
    return "";
}

// The state pointer is null for the "next" state of a layer that is not cross-fading. The
// accessors then give an empty string, and the tests below give false.
const std::string& AnimatorStateInfo::name() const { return state ? state->name : kEmpty; }
const std::string& AnimatorStateInfo::fullName() const { return state ? state->fullName : kEmpty; }
// Accepts either the short or the full name of the state.
bool AnimatorStateInfo::IsName(const std::string& stateName) const {
    return state && (state->name == stateName || state->fullName == stateName);
}
bool AnimatorStateInfo::IsTag(const std::string& tag) const { return state && state->tag == tag; }

// --- life ---

Animator::Animator(const Animator& other)
    : CloneableComponent<Animator>(other),
      controllerName_(other.controllerName_),
      controller_(other.controller_),
      speed_(other.speed_) {
    // The copy shares the controller and speed but not the progress: parameters, layers and
    // behaviours are built afresh, so it starts in the default states and is not in the enabled
    // list until its own OnEnable.
    if (controller_) Build();
}

// An animator can be destroyed while still enabled, even from a callback in the middle of a pass.
// Unregistering here keeps a dangling pointer out of the list.
Animator::~Animator() {
    if (registered_) Unregister(this);
}

void Animator::Awake() {
    awake_ = true;
    // A controller that was set directly before Awake wins over the name.
    if (!controller_ && !controllerName_.empty()) SetController(AnimatorControllerLibrary::Get(controllerName_));
}

void Animator::OnEnable() {
    // The flag keeps an animator from being listed twice, which would make it advance twice per
    // pass.
    if (!registered_) {
        Enabled().list.push_back(this);
        registered_ = true;
    }
}

void Animator::OnDisable() {
    if (registered_) {
        Unregister(this);
        registered_ = false;
    }
}

// Drops the current controller and its runtime state at once. Before Awake only the name is kept
// and the lookup is left to Awake; afterwards the lookup happens here.
void Animator::SetControllerName(std::string name) {
    controllerName_ = std::move(name);
    controller_.reset();
    layers_.clear();
    params_.clear();
    // Tells any callback loop still on the stack that its layers are gone, also when no new
    // controller follows.
    ++buildSerial_;
    if (awake_ && !controllerName_.empty()) SetController(AnimatorControllerLibrary::Get(controllerName_));
}

// Restarts everything, even when given the controller already in use. A null controller leaves the
// animator without layers and parameters. The controller's name is adopted only if none was set
// before.
void Animator::SetController(AnimatorControllerPtr controller) {
    controller_ = std::move(controller);
    if (controller_ && controllerName_.empty()) controllerName_ = controller_->name;
    Build();
}

// Rebuilds all runtime state from the controller definition: parameters return to their defaults,
// layers to their default states, and behaviours are created anew. Enter callbacks are not made
// here but in the layer's first update.
void Animator::Build() {
    // Comes before the arrays are cleared, and also when there is no controller: code further up
    // the stack compares this number to learn that its references into layers_ are dead.
    ++buildSerial_;
    layers_.clear();
    params_.clear();
    curveParams_.clear();
    if (!controller_) return;
    const AnimatorController& c = *controller_;
    // Parameters must be filled before the layers, because StartPlayback computes blend weights
    // from them.
    params_.resize(c.parameters.size());
    for (std::size_t i = 0; i < c.parameters.size(); ++i) {
        const AnimatorParameterDef& d = c.parameters[i];
        params_[i].f = d.defaultFloat;
        params_[i].i = d.defaultInt;
        // A trigger starts unset whatever its definition holds in defaultBool.
        params_[i].b = d.type == AnimatorParameterType::Bool && d.defaultBool;
        if (d.curveDriven) curveParams_.push_back(static_cast<int>(i));
    }
    // Sized once up front, so the references taken in the loop stay valid while layers are being
    // filled.
    layers_.resize(c.layers.size());
    for (std::size_t li = 0; li < c.layers.size(); ++li) {
        const AnimatorLayerDef& def = c.layers[li];
        LayerRuntime& layer = layers_[li];
        layer.weight = def.weight;
        std::size_t maxMotions = 0;
        for (const auto& s : def.states) maxMotions = std::max(maxMotions, s.motions.size());
        // Both playback slots get room for the layer's largest blend: no allocation later.
        layer.cur.weights.reserve(maxMotions);
        layer.next.weights.reserve(maxMotions);
        StartPlayback(layer.cur, static_cast<int>(li), def.defaultState, 0.0f);
        // Indexed like def.states, so a playback's state number finds its behaviours directly.
        // States without behaviours keep an empty list.
        layer.behaviours.resize(def.states.size());
        for (std::size_t si = 0; si < def.states.size(); ++si) {
            for (const AnimatorBehaviourDef& bd : def.states[si].behaviours) {
                std::unique_ptr<StateMachineBehaviour> b = CreateBehaviour(bd.type);
                if (!b) {
                    Warn("behaviour:" + bd.type + "@" + def.states[si].fullName,
                         "animator controller '" + c.name + "': behaviour '" + bd.type + "' on state '" +
                             def.states[si].fullName + "' is not registered; the state plays without it");
                    continue;
                }
                b->Configure(bd.params);
                layer.behaviours[si].push_back(std::move(b));
            }
        }
    }
}

// --- parameters ---

void Animator::Warn(const std::string& key, const std::string& message) const {
    // The controller decides by key whether a message is logged, so animators that share a
    // controller also share that decision. Without a controller the key is unused and each
    // animator logs one message at most.
    if (controller_) {
        if (controller_->FirstTime(key)) Log::Warning(message);
    } else if (!warnedNoController_) {
        warnedNoController_ = true;
        Log::Warning(message);
    }
}

// Turns a name into an index into params_, or -1 after a warning. The Write functions accept -1
// and do nothing, and the getters answer false or zero, so a misspelt parameter does not stop the
// game.
int Animator::Param(std::string_view name, AnimatorParameterType type, const char* call) const {
    if (!controller_) {
        Warn("", std::string("an animator without a controller ignores ") + call + "(\"" + std::string(name) + "\")");
        return -1;
    }
    int idx = controller_->FindParameter(name);
    if (idx < 0) {
        const std::string n(name);
        Warn("missing:" + n,
             "animator controller '" + controller_->name + "' has no parameter '" + n + "'; " + call + " ignored");
        return -1;
    }
    return Suits(idx, type, call) ? idx : -1;
}

int Animator::Param(int id, AnimatorParameterType type, const char* call) const {
    if (!controller_) {
        Warn("", std::string("an animator without a controller ignores ") + call + "(id " + std::to_string(id) + ")");
        return -1;
    }
    int idx = controller_->FindParameter(id);
    if (idx < 0) {
        const std::string n = std::to_string(id);
        Warn("missing:#" + n, "animator controller '" + controller_->name + "' has no parameter with id " + n + "; " +
                                  call + " ignored");
        return -1;
    }
    return Suits(idx, type, call) ? idx : -1;
}

// The match is exact: a Trigger cannot be set through SetBool even though both are stored in the
// same field. The key includes the call, so SetBool and GetBool misuse of one parameter are
// reported separately.
bool Animator::Suits(int index, AnimatorParameterType type, const char* call) const {
    const AnimatorParameterDef& d = controller_->parameters[static_cast<std::size_t>(index)];
    if (d.type == type) return true;
    Warn(std::string("type:") + call + ":" + d.name, "animator controller '" + controller_->name + "': parameter '" +
                                                         d.name + "' is a " + AnimatorParameterTypeName(d.type) +
                                                         ", not a " + AnimatorParameterTypeName(type) + "; " + call +
                                                         " ignored");
    return false;
}

// UpdateLayer skips its transition search while conditionChanges_ stands still. Every write that
// alters a parameter used in a condition must therefore pass through here, or a layer could stay
// in its state although a transition has become possible.
void Animator::Changed(int index) {
    if (controller_->parameters[static_cast<std::size_t>(index)].inCondition) ++conditionChanges_;
}

void Animator::WriteTrigger(int index, bool value) {
    if (index < 0) return;
    bool& b = params_[static_cast<std::size_t>(index)].b;
    // Writing the value already held must not count as a change, otherwise code that sets the same
    // flag each frame would force a new transition search each frame.
    if (b == value) return;
    b = value;
    Changed(index);
}

// Triggers and bools share the b field, so the write is the same. Param has already checked the
// type.
void Animator::WriteBool(int index, bool value) { WriteTrigger(index, value); }

void Animator::WriteInteger(int index, int value) {
    if (index < 0) return;
    int& i = params_[static_cast<std::size_t>(index)].i;
    if (i == value) return;
    i = value;
    Changed(index);
}

void Animator::WriteFloat(int index, float value) {
    if (index < 0) return;
    // UpdateCurves overwrites such a parameter on each update, so a value set here would not last.
    if (controller_->parameters[static_cast<std::size_t>(index)].curveDriven) {
        const std::string& n = controller_->parameters[static_cast<std::size_t>(index)].name;
        Warn("curve:" + n, "animator controller '" + controller_->name + "': parameter '" + n +
                               "' is driven by clip curves; SetFloat ignored");
        return;
    }
    ParamValue& p = params_[static_cast<std::size_t>(index)];
    // Written as a negated equality so that NaN counts as a change; NaN compares unequal even to
    // itself.
    if (!(p.f == value)) Changed(index);
    p.f = value;
    // Also done when the value is unchanged: a direct set ends any smoothing under way, and the
    // next damped call starts from rest.
    p.velocity = 0.0f;
}

void Animator::WriteFloatDamped(int index, float value, float dampTime, float deltaTime) {
    if (index < 0) return;
    if (controller_->parameters[static_cast<std::size_t>(index)].curveDriven) {
        const std::string& n = controller_->parameters[static_cast<std::size_t>(index)].name;
        Warn("curve:" + n, "animator controller '" + controller_->name + "': parameter '" + n +
                               "' is driven by clip curves; SetFloat ignored");
        return;
    }
    // No time, no change (the smoothing's arithmetic would otherwise round the value).
    if (!(deltaTime > 0.0f)) return;
    ParamValue& p = params_[static_cast<std::size_t>(index)];
    // A blend that has settled on its target stays there: the smoothing of a zero
    // difference at rest gives back the same value and a zero velocity, which is what states
    // easing a blend every frame ask for most of the time.
    if (std::memcmp(&p.f, &value, sizeof(float)) == 0 && p.velocity == 0.0f && std::isfinite(value)) {
        // Not a no-op: -0.0 passes the test above, and this turns it into +0.0.
        p.velocity = 0.0f;
        return;
    }
    const float f = Mathf::SmoothDamp(p.f, value, p.velocity, dampTime, deltaTime);
    if (!(p.f == f)) Changed(index);
    p.f = f;
}

void Animator::SetTrigger(std::string_view name) {
    WriteTrigger(Param(name, AnimatorParameterType::Trigger, "SetTrigger"), true);
}
void Animator::SetTrigger(int id) { WriteTrigger(Param(id, AnimatorParameterType::Trigger, "SetTrigger"), true); }

void Animator::ResetTrigger(std::string_view name) {
    WriteTrigger(Param(name, AnimatorParameterType::Trigger, "ResetTrigger"), false);
}
void Animator::ResetTrigger(int id) { WriteTrigger(Param(id, AnimatorParameterType::Trigger, "ResetTrigger"), false); }

bool Animator::IsTriggerSet(std::string_view name) const {
    int i = Param(name, AnimatorParameterType::Trigger, "IsTriggerSet");
    return i >= 0 && params_[static_cast<std::size_t>(i)].b;
}

void Animator::SetBool(std::string_view name, bool value) {
    WriteBool(Param(name, AnimatorParameterType::Bool, "SetBool"), value);
}
void Animator::SetBool(int id, bool value) { WriteBool(Param(id, AnimatorParameterType::Bool, "SetBool"), value); }

bool Animator::GetBool(std::string_view name) const {
    int i = Param(name, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && params_[static_cast<std::size_t>(i)].b;
}

void Animator::SetInteger(std::string_view name, int value) {
    WriteInteger(Param(name, AnimatorParameterType::Int, "SetInteger"), value);
}
void Animator::SetInteger(int id, int value) {
    WriteInteger(Param(id, AnimatorParameterType::Int, "SetInteger"), value);
}

int Animator::GetInteger(std::string_view name) const {
    int i = Param(name, AnimatorParameterType::Int, "GetInteger");
    return i >= 0 ? params_[static_cast<std::size_t>(i)].i : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    WriteFloat(Param(name, AnimatorParameterType::Float, "SetFloat"), value);
}
void Animator::SetFloat(int id, float value) { WriteFloat(Param(id, AnimatorParameterType::Float, "SetFloat"), value); }

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    WriteFloatDamped(Param(name, AnimatorParameterType::Float, "SetFloat"), value, dampTime, deltaTime);
}
void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
    WriteFloatDamped(Param(id, AnimatorParameterType::Float, "SetFloat"), value, dampTime, deltaTime);
}

float Animator::GetFloat(std::string_view name) const {
    int i = Param(name, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? params_[static_cast<std::size_t>(i)].f : 0.0f;
}
float Animator::GetFloat(int id) const {
    int i = Param(id, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? params_[static_cast<std::size_t>(i)].f : 0.0f;
}

bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}

// --- layers ---

void Animator::CheckLayer(int layerIndex, const char* call) const {
    if (layerIndex < 0 || layerIndex >= layerCount())
        throw std::out_of_range(std::string("Animator::") + call + ": layer " + std::to_string(layerIndex) +
                                " does not exist (the controller '" +
                                (controller_ ? controller_->name : std::string("<none>")) + "' has " +
                                std::to_string(layerCount()) + ")");
}

// Does no range check; callers run CheckLayer first or pass an index from their own layer loop.
// The returned reference lives in the controller.
const AnimatorLayerDef& Animator::LayerDef(int layerIndex) const {
    return controller_->layers[static_cast<std::size_t>(layerIndex)];
}

const std::string& Animator::GetLayerName(int layerIndex) const {
    CheckLayer(layerIndex, "GetLayerName");
    return LayerDef(layerIndex).name;
}

int Animator::GetLayerIndex(const std::string& layerName) const {
    return controller_ ? controller_->FindLayer(layerName) : -1;
}

float Animator::GetLayerWeight(int layerIndex) const {
    CheckLayer(layerIndex, "GetLayerWeight");
    return layers_[static_cast<std::size_t>(layerIndex)].weight;
}

// The weight scales this layer's effect on curve parameters and is passed on in the pose. It does
// not stop the layer: at weight 0 its states still advance and fire events. Build resets it to the
// defined weight.
void Animator::SetLayerWeight(int layerIndex, float weight) {
    CheckLayer(layerIndex, "SetLayerWeight");
    layers_[static_cast<std::size_t>(layerIndex)].weight = Mathf::Clamp01(weight);
}

// Takes a snapshot for callers and callbacks. The time is not wrapped, so 2.25 on a looping state
// means a quarter into the third pass. The length is the blended one from the last Advance, and
// the state pointer refers into the controller.
AnimatorStateInfo Animator::InfoOf(int layerIndex, const Playback& pb) const {
    AnimatorStateInfo info;
    const AnimatorState& s = LayerDef(layerIndex).states[static_cast<std::size_t>(pb.state)];
    info.state = &s;
    info.layerIndex = layerIndex;
    info.normalizedTime = pb.time;
    info.length = pb.effectiveLength;
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    CheckLayer(layerIndex, "GetCurrentAnimatorStateInfo");
    return InfoOf(layerIndex, layers_[static_cast<std::size_t>(layerIndex)].cur);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
    CheckLayer(layerIndex, "GetNextAnimatorStateInfo");
    const LayerRuntime& layer = layers_[static_cast<std::size_t>(layerIndex)];
    // Outside a transition the next slot holds leftovers, such as the state just left, so an info
    // without a state is returned.
    if (!layer.inTransition) {
        AnimatorStateInfo none;
        none.layerIndex = layerIndex;
        return none;
    }
    return InfoOf(layerIndex, layer.next);
}

bool Animator::IsInTransition(int layerIndex) const {
    CheckLayer(layerIndex, "IsInTransition");
    return layers_[static_cast<std::size_t>(layerIndex)].inTransition;
}

// Jumps to a state without a cross-fade. Entered states get their exit callback first, the
// incoming one before the outgoing one, and then the new state is entered. A negative start time
// is raised to 0.
void Animator::Play(const std::string& stateName, int layerIndex, float normalizedTime) {
    CheckLayer(layerIndex, "Play");
    const AnimatorLayerDef& def = LayerDef(layerIndex);
    int idx = def.FindState(stateName);
    if (idx < 0) {
        Warn("play:" + stateName, "animator controller '" + controller_->name + "': layer '" + def.name +
                                      "' has no state '" + stateName + "'; Play ignored");
        return;
    }
    LayerRuntime& layer = layers_[static_cast<std::size_t>(layerIndex)];
    const unsigned serial = buildSerial_;
    // Raised before any callback, so that an event loop or update of this layer that led to this
    // call stops when control returns to it.
    ++layer.generation;
    // A layer that has not been updated yet never entered its default state, so there is nothing
    // to exit.
    if (layer.started) {
        if (layer.inTransition) {
            // Cleared before the callback, so that a nested Play from OnStateExit does not exit
            // the incoming state a second time.
            layer.inTransition = false;
            CallExit(layerIndex, layer.next);
            // A rebuild inside the callback has destroyed the object behind layer, so it must not
            // be read again.
            if (serial != buildSerial_) return;
        }
        CallExit(layerIndex, layer.cur);
        if (serial != buildSerial_) return;
    }
    layer.inTransition = false;
    // Stops UpdateLayer from calling enter again for the state that is entered here.
    layer.started = true;
    StartPlayback(layer.cur, layerIndex, idx, std::max(0.0f, normalizedTime));
    CallEnter(layerIndex, layer.cur);
}

// Maps running time to a position in the clip. At 2.25 a looping state gives 0.25, while any other
// state gives 1 and so holds its last pose.
float Animator::ClipTime(const Playback& pb, const AnimatorState& s) {
    if (s.loop) return pb.time - std::floor(pb.time);
    return Mathf::Clamp01(pb.time);
}

// The pose borrows its data: the state pointers refer into the controller and the weights into
// this layer's buffers, so it has to be used before the animator is updated or rebuilt.
AnimatorLayerPose Animator::GetLayerPose(int layerIndex) const {
    CheckLayer(layerIndex, "GetLayerPose");
    const LayerRuntime& layer = layers_[static_cast<std::size_t>(layerIndex)];
    const AnimatorLayerDef& def = LayerDef(layerIndex);
    auto poseOf = [&](const Playback& pb) {
        AnimatorStatePose p;
        const AnimatorState& s = def.states[static_cast<std::size_t>(pb.state)];
        p.state = &s;
        p.clipTime = ClipTime(pb, s);
        p.motionWeights = s.motions.empty() ? nullptr : pb.weights.data();
        return p;
    };
    AnimatorLayerPose pose;
    pose.layerWeight = layer.weight;
    if (layer.inTransition) {
        // During a cross-fade "current" means the incoming state, which is the layer's next slot.
        // With 0.1 s elapsed of 0.4 s it gets weight 0.25. A duration of 0 counts as fully faded
        // in, which avoids a division by zero.
        pose.current = poseOf(layer.next);
        pose.previous = poseOf(layer.cur);
        pose.currentWeight = layer.duration > 0.0f ? Mathf::Clamp01(layer.elapsed / layer.duration) : 1.0f;
    } else {
        pose.current = poseOf(layer.cur);
    }
    return pose;
}

// --- IK ---

void Animator::SetIKPosition(AvatarIKGoal goal, const Vec3& position) {
    GoalSlot& g = goals_[static_cast<int>(goal)];
    g.value.position = position;
    g.touched = true;
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    GoalSlot& g = goals_[static_cast<int>(goal)];
    g.value.positionWeight = Mathf::Clamp01(weight);
    g.touched = true;
}
void Animator::SetIKRotation(AvatarIKGoal goal, const Quat& rotation) {
    GoalSlot& g = goals_[static_cast<int>(goal)];
    g.value.rotation = rotation;
    g.touched = true;
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    GoalSlot& g = goals_[static_cast<int>(goal)];
    g.value.rotationWeight = Mathf::Clamp01(weight);
    g.touched = true;
}
void Animator::SetLookAtPosition(const Vec3& position) {
    lookAt_.value.position = position;
    lookAt_.touched = true;
}
void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight) {
    AnimatorLookAt& l = lookAt_.value;
    l.weight = Mathf::Clamp01(weight);
    l.bodyWeight = Mathf::Clamp01(bodyWeight);
    l.headWeight = Mathf::Clamp01(headWeight);
    l.eyesWeight = Mathf::Clamp01(eyesWeight);
    l.clampWeight = Mathf::Clamp01(clampWeight);
    lookAt_.touched = true;
}

// Searches all descendants by exact object name, parents before their children, and returns the
// first match or null. The animator's own transform is not tested. The walk is repeated on each
// call.
Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    const std::string name = HumanBodyBoneName(bone);
    // Children are pushed in reverse so that the first child is popped first. For A with child B,
    // followed by sibling C, the order is A, B, C.
    std::vector<Transform*> stack(transform().children().rbegin(), transform().children().rend());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (t->gameObject().name() == name) return t;
        for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
    }
    return nullptr;
}

// --- playback ---

void Animator::StartPlayback(Playback& pb, int layerIndex, int state, float normalizedTime) {
    const AnimatorState& s = LayerDef(layerIndex).states[static_cast<std::size_t>(state)];
    pb.state = state;
    pb.time = pb.prevTime = normalizedTime;
    pb.fresh = true;
    pb.inclusive = false;
    // Must be sized before Advance, which writes one weight per motion through a raw pointer.
    pb.weights.resize(s.motions.size());
    // Weights and length as of now, so that a pose read before the next update is right.
    Advance(pb, s, 0.0f);
    // The zero-length Advance above consumed the fresh mark. It is set again so that the first
    // real step counts its starting point, and an event at exactly time 0 is not lost.
    pb.fresh = true;
    pb.inclusive = false;
}

// Recomputes blend weights and length, then moves the slot on by dt seconds. Time is in clip
// lengths: 0.1 s at speed 1 in a 2 s state adds 0.05. When a blend changes length, the rate
// changes but the position in the cycle stays.
void Animator::Advance(Playback& pb, const AnimatorState& s, float dt) {
    float length = s.length;
    if (!s.motions.empty()) {
        const float x = s.blendParameterX >= 0 ? params_[static_cast<std::size_t>(s.blendParameterX)].f : 0.0f;
        const float y = s.blendParameterY >= 0 ? params_[static_cast<std::size_t>(s.blendParameterY)].f : 0.0f;
        s.ComputeBlendWeights(x, y, pb.weights.data());
        if (s.blend != AnimatorBlendType::None) {
            length = 0.0f;
            // Weights 0.25 and 0.75 on motions of 1 s and 2 s give 1.75 s. If all weights are zero
            // the state's own length is used, since the length is a divisor below.
            for (std::size_t i = 0; i < s.motions.size(); ++i) length += pb.weights[i] * s.motions[i].length;
            if (!(length > 0.0f)) length = s.length;
        }
    }
    pb.effectiveLength = length;
    // Only the first step after StartPlayback includes its start point. Later steps leave it out,
    // because the step before already covered it.
    pb.inclusive = pb.fresh;
    pb.fresh = false;
    pb.prevTime = pb.time;
    pb.time += dt * s.speed / length;
}

// Asked after callbacks: true while the arrays are the same ones and the animator is alive and
// enabled. A positive answer is remembered together with SwitchCount(), and the full check is
// skipped until that number moves.
bool Animator::StillRunning(unsigned serial) const {
    if (serial != buildSerial_) return false;
    const std::uint64_t switches = SwitchCount();
    if (runningAt_ == switches) return true;
    if (!IsAlive() || !isActiveAndEnabled()) return false;
    runningAt_ = switches;
    return true;
}

// Fires the events between prevTime and time, the start excluded and the end included. With steps
// 0.3 to 0.5 and 0.5 to 0.7, an event at 0.5 fires in the first step only. A step that runs
// backwards fires nothing.
void Animator::FireEvents(int layerIndex, const Playback& pb) {
    const AnimatorState& s = LayerDef(layerIndex).states[static_cast<std::size_t>(pb.state)];
    if (s.events.empty()) return;
    const float lo = pb.prevTime, hi = pb.time;
    if (hi < lo) return;
    const bool inclusive = pb.inclusive;
    auto inInterval = [&](float t) {
        return (t > lo + kTimeTolerance || (inclusive && t >= lo)) && t <= hi + kTimeTolerance;
    };
    const unsigned serial = buildSerial_;
    const unsigned generation = layers_[static_cast<std::size_t>(layerIndex)].generation;
    auto interrupted = [&] {
        // StillRunning has to be tested first: after a rebuild, layers_ may be empty and the
        // generation must not be read.
        return !StillRunning(serial) || layers_[static_cast<std::size_t>(layerIndex)].generation != generation;
    };
    if (!s.loop) {
        for (const AnimationEventDef& e : s.events) {
            if (!inInterval(e.normalizedTime)) continue;
            Dispatch(layerIndex, s, e);
            if (interrupted()) return;
        }
        return;
    }
    // A looping clip fires its events once per pass, also when one frame spans several.
    const long first = static_cast<long>(std::floor(lo));
    // The tolerance matters here too. If a step ends at 0.999995, an event at 0 of the next pass
    // already counts as reached, and pass 1 has to be visited for it. For a step from 0.9 to 2.1,
    // passes 0 to 2 are visited, and an event at 0.5 fires once, at 1.5.
    const long last = static_cast<long>(std::floor(hi + kTimeTolerance));
    for (long k = first; k <= last; ++k) {
        for (const AnimationEventDef& e : s.events) {
            if (!inInterval(static_cast<float>(k) + e.normalizedTime)) continue;
            Dispatch(layerIndex, s, e);
            if (interrupted()) return;
        }
    }
}

// Offers the event to each live, enabled component on this object that implements the receiver
// interface, and warns if none claims it. The event carries pointers to strings owned by the
// controller, so a receiver that wants to keep them should copy them.
void Animator::Dispatch(int layerIndex, const AnimatorState& s, const AnimationEventDef& e) {
    AnimationEvent ev;
    ev.function = &e.function;
    ev.time = e.time;
    ev.normalizedTime = e.normalizedTime;
    ev.stringParameter = &e.stringParameter;
    ev.floatParameter = e.floatParameter;
    ev.intParameter = e.intParameter;
    ev.stateName = &s.name;
    ev.layerIndex = layerIndex;
    ev.animator = this;
    bool handled = false;
    const auto& comps = gameObject().components();
    // Components added by a receiver do not get this event. The second bound in the loop covers a
    // list that shrinks meanwhile.
    const std::size_t n = comps.size();
    for (std::size_t i = 0; i < n && i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c->IsAlive() || !c->enabled()) continue;
        // Uses |= so that a later receiver that declines cannot undo an earlier one that accepted.
        // All receivers are asked; the first taker does not end the loop.
        if (auto* r = dynamic_cast<AnimationEventReceiver*>(c)) handled |= r->OnAnimationEvent(e.function, ev);
    }
    if (!handled)
        Warn("event:" + e.function, "animation event '" + e.function + "' of state '" + s.fullName + "' (controller '" +
                                        controller_->name + "') has no receiver on '" + gameObject().name() + "'");
}

// All conditions must hold, so a transition without conditions passes. It only reads: triggers are
// consumed later, in BeginTransition.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const ParamValue& v = params_[static_cast<std::size_t>(c.parameter)];
        const bool isFloat =
            controller_->parameters[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Float;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                ok = isFloat ? v.f > c.threshold : static_cast<float>(v.i) > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = isFloat ? v.f < c.threshold : static_cast<float>(v.i) < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // The threshold is cut to a whole number, so 3.7 is compared as 3.
                ok = v.i == static_cast<int>(c.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v.i != static_cast<int>(c.threshold);
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Tells whether the exit point was reached in the last step and, if so, how much of dt is left
// over in carry. On false, carry is not written.
bool Animator::ExitTimeReached(const AnimatorTransition& t, const Playback& pb, bool loop, float dt,
                               float& carry) const {
    const float lo = pb.prevTime, hi = pb.time, e = t.exitTime;
    const float tol = kTimeTolerance;
    float cross;
    if (!loop) {
        // A clip that has ended holds its last pose: from the exit time on, the
        // transition may start whenever its conditions hold.
        if (hi + tol < e) return false;
        // If the exit point lies before this step, as when a condition came true late, the
        // crossing is placed at the step's start and the whole dt carries over.
        cross = std::max(lo, e);
    } else if (e >= 1.0f) {
        // Looping time keeps counting past 1, so an exit time of 1.5 is crossed once, halfway
        // through the second pass, and is not offered again in later passes.
        if (!((e > lo + tol || (pb.inclusive && e >= lo)) && e <= hi + tol)) return false;
        cross = e;
    } else {
        // Below 1 on a looping clip: every pass offers the exit once.
        float c = e + std::ceil(lo - e);
        if (c < lo || (c <= lo + tol && !(pb.inclusive && c >= lo))) c += 1.0f;
        if (c > hi + tol) return false;
        cross = c;
    }
    // The part of this frame after the exit point belongs to the destination.
    carry = hi > lo ? Mathf::Clamp(dt * (hi - std::min(cross, hi)) / (hi - lo), 0.0f, dt) : dt;
    return true;
}

// Returns the first transition that may start, so definition order is priority, and any-state
// transitions come before the state's own. It looks only at the current slot and is used when no
// cross-fade is running.
const AnimatorTransition* Animator::FindTransition(const LayerRuntime& layer, int layerIndex, float dt, float& carry,
                                                   bool& onlyConditions) const {
    onlyConditions = true;
    const AnimatorLayerDef& def = LayerDef(layerIndex);
    for (const AnimatorTransition& t : def.anyStateTransitions) {
        if (t.destination == layer.cur.state && !t.canTransitionToSelf) continue;
        if (ConditionsHold(t)) {
            carry = dt;
            return &t;
        }
    }
    const AnimatorState& s = def.states[static_cast<std::size_t>(layer.cur.state)];
    for (const AnimatorTransition& t : s.transitions) {
        if (!ConditionsHold(t)) continue;
        if (t.hasExitTime) {
            // The conditions hold and only time is missing, so the answer can change without a
            // parameter write. UpdateLayer must then search again next frame.
            onlyConditions = false;
            if (!ExitTimeReached(t, layer.cur, s.loop, dt, carry)) continue;
        } else {
            carry = dt;
        }
        return &t;
    }
    return nullptr;
}

// Starts the cross-fade and spends the carried time in it within the same frame, so that the
// timing does not depend on where frame boundaries fall.
void Animator::BeginTransition(int layerIndex, const AnimatorTransition& t, float carry) {
    // Triggers are used up before any callback runs, so one that is set again from OnStateEnter
    // survives for the next transition.
    for (const AnimatorCondition& c : t.conditions)
        if (controller_->parameters[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
            WriteTrigger(c.parameter, false);
    LayerRuntime& layer = layers_[static_cast<std::size_t>(layerIndex)];
    const unsigned serial = buildSerial_;
    const unsigned generation = ++layer.generation;
    StartPlayback(layer.next, layerIndex, t.destination, t.offset);
    layer.inTransition = true;
    layer.elapsed = 0.0f;
    layer.duration = t.duration;
    CallEnter(layerIndex, layer.next);
    // The callback may have rebuilt the animator or called Play, in which case this cross-fade no
    // longer exists. The same check follows the events below.
    if (!StillRunning(serial) || layer.generation != generation) return;
    const AnimatorState& dest = LayerDef(layerIndex).states[static_cast<std::size_t>(t.destination)];
    Advance(layer.next, dest, carry);
    layer.elapsed = carry;
    FireEvents(layerIndex, layer.next);
    if (!StillRunning(serial) || layer.generation != generation) return;
    // With duration 0 this holds at once, and the transition finishes in the frame it began.
    if (layer.elapsed + kDurationTolerance >= layer.duration) CompleteTransition(layerIndex);
}

// Makes the incoming state the current one. The generation goes up so that loops working on the
// old arrangement stop.
void Animator::CompleteTransition(int layerIndex) {
    LayerRuntime& layer = layers_[static_cast<std::size_t>(layerIndex)];
    layer.inTransition = false;
    ++layer.generation;
    std::swap(layer.cur, layer.next);  // keeps both weight buffers: no allocation
    // After the swap the next slot holds the state being left. The layer is already in its final
    // form, so the exit callback sees the new current state.
    CallExit(layerIndex, layer.next);
}

// Advances one layer in a fixed order: time first, then events of the current and incoming states,
// then at most one transition change. Callbacks in between can redirect the layer, and the rest of
// the step is then dropped.
void Animator::UpdateLayer(int layerIndex, float dt) {
    LayerRuntime& layer = layers_[static_cast<std::size_t>(layerIndex)];
    const AnimatorLayerDef& def = LayerDef(layerIndex);
    const unsigned serial = buildSerial_;
    if (!layer.started) {
        layer.started = true;
        CallEnter(layerIndex, layer.cur);
        if (!StillRunning(serial)) return;
    }
    // Read after the enter callbacks, so a Play made from them does not cancel the step: the layer
    // goes on with the state it now has.
    const unsigned generation = layer.generation;
    auto interrupted = [&] { return !StillRunning(serial) || layer.generation != generation; };

    Advance(layer.cur, def.states[static_cast<std::size_t>(layer.cur.state)], dt);
    if (layer.inTransition) {
        Advance(layer.next, def.states[static_cast<std::size_t>(layer.next.state)], dt);
        layer.elapsed += dt;
    }
    FireEvents(layerIndex, layer.cur);
    if (interrupted()) return;
    if (layer.inTransition) {
        FireEvents(layerIndex, layer.next);
        if (interrupted()) return;
        // One change per layer and frame: a finished cross-fade starts nothing new yet.
        if (layer.elapsed + kDurationTolerance >= layer.duration) CompleteTransition(layerIndex);
        return;
    }
    // The last search failed on conditions alone, and neither the state nor a condition parameter
    // has changed since, so searching again would give the same answer.
    if (layer.turnedDown && layer.turnedDownState == layer.cur.state && layer.turnedDownAt == conditionChanges_) return;
    float carry = 0.0f;
    bool onlyConditions = true;
    if (const AnimatorTransition* t = FindTransition(layer, layerIndex, dt, carry, onlyConditions)) {
        layer.turnedDown = false;
        BeginTransition(layerIndex, *t, carry);
        return;
    }
    // Remembers the failure only if no transition was waiting for its exit time.
    layer.turnedDown = onlyConditions;
    layer.turnedDownState = layer.cur.state;
    layer.turnedDownAt = conditionChanges_;
}

// Writes parameters that are animated by clips. It runs after all layers have moved, so
// transitions and blends that read these values see them one frame later.
void Animator::UpdateCurves() {
    for (int p : curveParams_) {
        const float def = controller_->parameters[static_cast<std::size_t>(p)].defaultFloat;
        float value = def;
        for (std::size_t li = 0; li < layers_.size(); ++li) {
            const LayerRuntime& layer = layers_[li];
            const AnimatorLayerDef& ldef = controller_->layers[li];
            bool any = false;
            float acc = 0.0f;
            // Adds one state's share for parameter p. Halfway through a fade from a state whose
            // curve gives 1 to one without the curve, with default 0, the sum is 0.5.
            auto add = [&](const Playback& pb, float w) {
                const AnimatorState& s = ldef.states[static_cast<std::size_t>(pb.state)];
                for (const AnimatorCurve& c : s.curves) {
                    if (c.parameter != p) continue;
                    any = true;
                    acc += w * c.Evaluate(ClipTime(pb, s));
                    return;
                }
                acc += w * def;  // a state without the curve pulls towards the default
            };
            if (layer.inTransition) {
                const float wNext = layer.duration > 0.0f ? Mathf::Clamp01(layer.elapsed / layer.duration) : 1.0f;
                add(layer.cur, 1.0f - wNext);
                add(layer.next, wNext);
            } else {
                add(layer.cur, 1.0f);
            }
            // Higher layers override lower ones by their weight, as they do for the pose.
            if (any) value = value + (acc - value) * layer.weight;
        }
        float& f = params_[static_cast<std::size_t>(p)].f;
        // Reported before the store, since the comparison needs the old value. Curve-driven
        // parameters may appear in conditions like any other.
        if (!(f == value)) Changed(p);
        f = value;
    }
}

// All behaviours of the state receive the same snapshot, taken before the first call. The loop
// stops only on a rebuild, which destroys the list itself; a behaviour that disables the animator
// or calls Play does not keep the remaining ones from being told.
void Animator::CallEnter(int layerIndex, const Playback& pb) {
    auto& list = layers_[static_cast<std::size_t>(layerIndex)].behaviours[static_cast<std::size_t>(pb.state)];
    if (list.empty()) return;
    const AnimatorStateInfo info = InfoOf(layerIndex, pb);
    const unsigned serial = buildSerial_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i]->OnStateEnter(*this, info, layerIndex);
        if (serial != buildSerial_) return;
    }
}

void Animator::CallUpdate(int layerIndex, const Playback& pb) {
    auto& list = layers_[static_cast<std::size_t>(layerIndex)].behaviours[static_cast<std::size_t>(pb.state)];
    if (list.empty()) return;
    const AnimatorStateInfo info = InfoOf(layerIndex, pb);
    const unsigned serial = buildSerial_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i]->OnStateUpdate(*this, info, layerIndex);
        if (serial != buildSerial_) return;
    }
}

void Animator::CallExit(int layerIndex, const Playback& pb) {
    auto& list = layers_[static_cast<std::size_t>(layerIndex)].behaviours[static_cast<std::size_t>(pb.state)];
    if (list.empty()) return;
    const AnimatorStateInfo info = InfoOf(layerIndex, pb);
    const unsigned serial = buildSerial_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i]->OnStateExit(*this, info, layerIndex);
        if (serial != buildSerial_) return;
    }
}

// --- the update ---

void Animator::UpdateAnimator(float deltaTime) {
    if (!controller_ || layers_.empty()) return;
    // A speed of zero or below freezes the animator through the test that follows.
    const float dt = deltaTime * speed_;
    // Time scale 0 (a paused match) freezes states, events, curves and IK alike.
    if (!(dt > 0.0f)) return;
    const unsigned serial = buildSerial_;
    const int nLayers = layerCount();

    for (int li = 0; li < nLayers; ++li) {
        UpdateLayer(li, dt);
        if (!StillRunning(serial)) return;
    }
    UpdateCurves();
    // A separate loop after the curves, so that OnStateUpdate sees every layer already moved and
    // the curve parameters of this frame.
    for (int li = 0; li < nLayers; ++li) {
        const LayerRuntime& layer = layers_[static_cast<std::size_t>(li)];
        const unsigned generation = layer.generation;
        CallUpdate(li, layer.cur);
        if (!StillRunning(serial)) return;
        // If the first call redirected the layer, the next slot no longer belongs to the
        // cross-fade seen before, so it is not updated.
        if (layer.inTransition && layer.generation == generation) {
            CallUpdate(li, layer.next);
            if (!StillRunning(serial)) return;
        }
    }

    // Calls each live, enabled component on the object except this one, and returns false once the
    // animator has stopped running. Components added during the loop wait for the next one.
    auto forEachComponent = [&](auto&& call) {
        const auto& comps = gameObject().components();
        const std::size_t n = comps.size();
        for (std::size_t i = 0; i < n && i < comps.size(); ++i) {
            Component* c = comps[i].get();
            if (c == this || !c->IsAlive() || !c->enabled()) continue;
            call(*c);
            if (!StillRunning(serial)) return false;
        }
        return true;
    };

    if (!forEachComponent([](Component& c) { c.OnAnimatorMove(); })) return;

    // A goal that went a whole frame without being set lets go.
    for (GoalSlot& g : goals_) {
        // The weights drop to zero but the position and rotation stay. Since this runs before the
        // IK callbacks, goals set there last frame count as touched now, and what they set below
        // remains for readers until the next update.
        if (!g.touched) g.value.positionWeight = g.value.rotationWeight = 0.0f;
        g.touched = false;
    }
    if (!lookAt_.touched) lookAt_.value.weight = 0.0f;
    lookAt_.touched = false;
    for (int li = 0; li < nLayers; ++li) {
        // Layers without an IK pass make no call. The others call in layer order, so a later layer
        // can overwrite goals set by an earlier one.
        if (!LayerDef(li).ikPass) continue;
        if (!forEachComponent([li](Component& c) { c.OnAnimatorIK(li); })) return;
    }
}

}  // namespace engine
