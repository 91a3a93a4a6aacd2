#pragma once
// An animator controller: the authored description of how a character animates. It is
// content (assets/animators/<Name>.json), loaded once and shared by every Animator that
// uses it; the per-character playback state lives in the Animator.
//
// A controller has named parameters (float, int, bool, trigger) and layers. Each layer is a
// state machine: states with a clip length, a playback speed, looping, one pose or a 1D/2D
// blend of poses on float parameters, animation events at clip times, float curves that
// drive parameters while the state plays, behaviours by type name, and transitions (from
// the state, or from any state of the layer) with parameter conditions, an optional exit
// time and a cross-fade duration in seconds. A state marked empty plays nothing (the layer
// then leaves the pose to the layers below); layers rest in such a state ("New State")
// between actions.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/animation/StateMachineBehaviour.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
const char* AnimatorParameterTypeName(AnimatorParameterType type);

struct AnimatorParameterDef {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
    // Some state's curve writes this parameter; code only reads it.
    bool curveDriven = false;
    // Some transition's condition reads this parameter: only a change of such a parameter
    // can make a transition that was turned down start.
    bool inCondition = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = -1;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    int destination = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    // Normalised time of the source state at which the transition may start. For a looping
    // source below 1 it is checked on every loop, otherwise once.
    float exitTime = 0.0f;
    float duration = 0.0f;  // cross-fade, seconds
    float offset = 0.0f;    // normalised start time of the destination
    // Any-state transitions only: may restart the state that is already playing.
    bool canTransitionToSelf = false;
};

// One pose of a state; a state without a blend has exactly one.
struct AnimatorMotion {
    std::string pose;
    float threshold = 0.0f;    // 1D blend position
    float x = 0.0f, y = 0.0f;  // 2D blend position
    float length = 0.0f;       // seconds of this pose's cycle (the state's length if not authored)
};

enum class AnimatorBlendType { None, Blend1D, Blend2D };

struct AnimationEventDef {
    float time = 0.0f;            // seconds into the clip
    float normalizedTime = 0.0f;  // time / clip length
    std::string function;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

struct AnimatorCurveKey {
    float normalizedTime = 0.0f;
    float value = 0.0f;
};

struct AnimatorCurve {
    int parameter = -1;
    std::vector<AnimatorCurveKey> keys;  // ascending times
    bool smooth = false;                 // ease between keys instead of straight lines
    // Value at a normalised time in [0, 1]; constant beyond the first and last keys.
    float Evaluate(float normalizedTime) const;
};

struct AnimatorBehaviourDef {
    std::string type;
    BehaviourParams params;
};

struct AnimatorState {
    std::string name;
    std::string fullName;  // "<layer name>.<state name>"
    std::string tag;
    bool empty = false;
    float length = 1.0f;  // seconds
    float speed = 1.0f;
    bool loop = false;
    AnimatorBlendType blend = AnimatorBlendType::None;
    int blendParameterX = -1;  // 1D: the parameter; 2D: the horizontal one
    int blendParameterY = -1;  // 2D: the vertical one
    std::vector<AnimatorMotion> motions;
    std::vector<AnimationEventDef> events;  // ascending times
    std::vector<AnimatorCurve> curves;
    std::vector<AnimatorBehaviourDef> behaviours;
    std::vector<AnimatorTransition> transitions;

    // Weights of `motions` (summing to 1) for the given parameter values.
    void ComputeBlendWeights(float x, float y, float* weights) const;
};

struct AnimatorLayerDef {
    std::string name;
    float weight = 1.0f;
    // Whether the animator's IK pass runs for this layer (components get OnAnimatorIK).
    bool ikPass = false;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
    int FindState(const std::string& name) const;  // -1 when absent
};

// A parameter's id: the same for the same name in every controller, and cheap to compare,
// so that code setting a parameter every frame names it once (a constant) instead of
// having its name looked up at every call.
constexpr int AnimatorParameterId(std::string_view name) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (char c : name) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h & 0x7fffffffu);
}

class AnimatorController {
public:
    std::string name;
    std::string source;  // file the controller came from (or a label for text)
    std::vector<AnimatorParameterDef> parameters;
    std::vector<AnimatorLayerDef> layers;

    int FindParameter(std::string_view name) const;  // -1 when absent
    // By the id Animator::StringToHash gives the name; -1 when absent.
    int FindParameter(int id) const {
        for (const auto& [hash, index] : parameterIds_)
            if (hash == id) return index;
        return -1;
    }
    int FindLayer(const std::string& name) const;  // -1 when absent
    // Builds the lookups; the loader calls it once the data are complete.
    void Finalize();

    // True the first time a key is seen: lets shared content log a problem once, not once
    // per character.
    bool FirstTime(const std::string& key) const { return warned_.insert(key).second; }

private:
    // Looked up by string_view, so that a literal name costs no string.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> parameterIndex_;
    // (id, index) of every parameter: a few, so a scan of integers beats any hashing.
    std::vector<std::pair<int, int>> parameterIds_;
    mutable std::unordered_set<std::string> warned_;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

// Parses and validates a controller; throws ContentError naming `sourceName`, the JSON
// pointer and the fault.
AnimatorControllerPtr ParseAnimatorController(const std::string& jsonText, const std::string& sourceName);
// Reads a controller file; throws ContentError when it cannot be read or is invalid.
AnimatorControllerPtr LoadAnimatorControllerFile(const std::string& path);

// The poses the game can show, registered by the game before it loads content. Once any
// are registered, a state or blend motion naming another pose stops the load like any
// name that refers to nothing; with none registered (engine tests) any name is taken.
// Registering adds to the names; clearing forgets them all.
void RegisterPoseNames(const std::vector<std::string>& names);
void ClearPoseNames();

// The controllers of assets/animators by name ("Footballer" -> animators/Footballer.json),
// loaded on first use and shared afterwards.
class AnimatorControllerLibrary {
public:
    static AnimatorControllerPtr Get(const std::string& name);
    // Makes `name` resolve to a controller built elsewhere (tests, tools).
    static void Add(const std::string& name, AnimatorControllerPtr controller);
    static void Clear();
    static std::string PathOf(const std::string& name);
};

}  // namespace engine
