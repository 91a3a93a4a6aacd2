// Reading animator controllers from JSON. The only file of the animator that sees the JSON
// library. Every fault is reported with the file, the JSON pointer and what is wrong, and
// unknown keys are faults too, so that a misspelt field never silently does nothing.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <set>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/animation/AnimatorController.h"
#include "engine/services/Assets.h"
#include "engine/core/ContentError.h"
#include "engine/core/ContentJson.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Typed access to JSON values in which each failed check ends in Fail with the pointer of the
// offending value. It holds nothing but the source name, so one instance serves a whole parse and
// the caller passes the pointer along with each value.
class Reader {
public:
    explicit Reader(std::string source) : source_(std::move(source)) {}

    // Being noreturn is what lets callers carry on after a check without an else branch:
    // ParseBlend dereferences its position pointer right after the test that fails on null.
    [[noreturn]] void Fail(const std::string& pointer, const std::string& reason) const {
        throw ContentError(source_, pointer, reason);
    }

    // The document root is the empty pointer, so joining "layers" to it gives "/layers", and
    // joining index 2 to that gives "/layers/2".
    static std::string Join(const std::string& pointer, const std::string& key) { return pointer + "/" + key; }
    static std::string Join(const std::string& pointer, std::size_t index) {
        return pointer + "/" + std::to_string(index);
    }

    // Only the keys that are present are checked here. A missing required key is caught later by
    // the call that reads it, so a new field must be added to the allowed list as well as to the
    // code that reads it.
    void ExpectObject(const json& j, const std::string& p, std::initializer_list<const char*> allowed) const {
        if (!j.is_object()) Fail(p, "expected an object");
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "notes") continue;  // free text for whoever edits the file
            bool known = false;
            for (const char* k : allowed) known |= it.key() == k;
            if (!known) {
                std::string list;
                for (const char* k : allowed) list += std::string(list.empty() ? "" : ", ") + k;
                Fail(Join(p, it.key()), "unknown key '" + it.key() + "' (expected one of: " + list + ", notes)");
            }
        }
    }

    // Returns null only when the key is absent. A key written with the JSON value null is found,
    // so it fails the caller's type check instead of selecting the default. The pointer refers
    // into obj and is valid only as long as the document is.
    const json* Find(const json& obj, const char* key) const {
        auto it = obj.find(key);
        return it == obj.end() ? nullptr : &*it;
    }

    // The fallback stands in for an absent key only; a value of the wrong type fails even when the
    // string is optional.
    std::string String(const json& obj, const std::string& p, const char* key, bool required,
                       const std::string& fallback = "") const {
        const json* v = Find(obj, key);
        if (!v) {
            if (required) Fail(Join(p, key), "missing required string '" + std::string(key) + "'");
            return fallback;
        }
        if (!v->is_string()) Fail(Join(p, key), "expected a string");
        return v->get<std::string>();
    }

    // For names and references, where an empty string is as useless as a missing one. Both fail,
    // with different reasons.
    std::string NonEmptyString(const json& obj, const std::string& p, const char* key) const {
        std::string s = String(obj, p, key, true);
        if (s.empty()) Fail(Join(p, key), "must not be empty");
        return s;
    }

    // Takes the value itself, for array elements and values already found, while the overload
    // below looks up a key first. Whole numbers are accepted too, so 1 and 1.0 read the same.
    float Number(const json& v, const std::string& p) const {
        if (!v.is_number()) Fail(p, "expected a number");
        double d = v.get<double>();
        if (!std::isfinite(d)) Fail(p, "expected a finite number");
        return static_cast<float>(d);
    }

    float Number(const json& obj, const std::string& p, const char* key, bool required, float fallback = 0.0f) const {
        const json* v = Find(obj, key);
        if (!v) {
            if (required) Fail(Join(p, key), "missing required number '" + std::string(key) + "'");
            return fallback;
        }
        return Number(*v, Join(p, key));
    }

    bool Bool(const json& obj, const std::string& p, const char* key, bool fallback) const {
        const json* v = Find(obj, key);
        if (!v) return fallback;
        if (!v->is_boolean()) Fail(Join(p, key), "expected true or false");
        return v->get<bool>();
    }

    // An absent array reads as an empty one, so callers can loop without a special case. Where at
    // least one element is needed the caller tests empty(), which treats a missing key and []
    // alike. The shared empty array is static because the result is a reference.
    const json& Array(const json& obj, const std::string& p, const char* key) const {
        static const json empty = json::array();
        const json* v = Find(obj, key);
        if (!v) return empty;
        if (!v->is_array()) Fail(Join(p, key), "expected an array");
        return *v;
    }

private:
    std::string source_;
};

// The poses that KnownPose accepts, shared by all parses. While the set is empty the pose check is
// off.
std::set<std::string, std::less<>>& PoseNames() {
    static std::set<std::string, std::less<>> names;
    return names;
}

// Builds one controller from a parsed document. References by name become indices as they are
// read, so whatever is referred to must exist first: parameters before layers, and the states of a
// layer before its transitions, blends and curves are filled in.
class ControllerParser {
public:
    ControllerParser(const std::string& source) : r_(source), source_(source) {}

    AnimatorControllerPtr Parse(const json& root) {
        auto c = std::make_shared<AnimatorController>();
        // The helpers below reach the controller through this borrowed pointer, so it has to be
        // set before the first of them runs. The shared pointer c keeps the object alive until
        // Parse returns.
        c_ = c.get();
        c->source = source_;
        r_.ExpectObject(root, "", {"name", "parameters", "layers"});
        // Without a name the file name is used, less folder and extension:
        // "animators/Footballer.json" gives "Footballer".
        c->name = r_.String(root, "", "name", false, std::filesystem::path(source_).stem().string());

        const json& params = r_.Array(root, "", "parameters");
        for (std::size_t i = 0; i < params.size(); ++i) ParseParameter(params[i], Reader::Join("/parameters", i));
        c->Finalize();  // parameter lookups for the layers below

        const json& layers = r_.Array(root, "", "layers");
        if (layers.empty()) r_.Fail("/layers", "a controller needs at least one layer");
        // States first (transitions may point forward), then everything that refers to them.
        for (std::size_t i = 0; i < layers.size(); ++i) DeclareLayer(layers[i], Reader::Join("/layers", i));
        // Index i matches in both arrays because DeclareLayer either adds exactly one layer or
        // throws. No layer is added during this loop, so the reference handed to FillLayer stays
        // valid.
        for (std::size_t i = 0; i < layers.size(); ++i) FillLayer(layers[i], Reader::Join("/layers", i), c->layers[i]);
        // The earlier call saw the parameters alone; this one runs with all layers, states and
        // transitions in place.
        c->Finalize();
        return c;
    }

private:
    // Reads one parameter and checks its default against its type. Names must be unique because
    // conditions, blends and curves refer to a parameter by name.
    void ParseParameter(const json& j, const std::string& p) {
        r_.ExpectObject(j, p, {"name", "type", "default"});
        AnimatorParameterDef def;
        def.name = r_.NonEmptyString(j, p, "name");
        for (const auto& other : c_->parameters)
            if (other.name == def.name) r_.Fail(Reader::Join(p, "name"), "duplicate parameter '" + def.name + "'");
        std::string type = r_.NonEmptyString(j, p, "type");
        // Null when no default is given; the definition then keeps the initial value of its own
        // type.
        const json* d = r_.Find(j, "default");
        const std::string dp = Reader::Join(p, "default");
        if (type == "float") {
            def.type = AnimatorParameterType::Float;
            if (d) def.defaultFloat = r_.Number(*d, dp);
        } else if (type == "int") {
            def.type = AnimatorParameterType::Int;
            if (d) {
                // The test is on how the number is written: 3 passes, while 3.0 is parsed as a
                // floating-point value and refused.
                if (!d->is_number_integer()) r_.Fail(dp, "expected a whole number");
                def.defaultInt = d->get<int>();
            }
        } else if (type == "bool") {
            def.type = AnimatorParameterType::Bool;
            if (d) {
                if (!d->is_boolean()) r_.Fail(dp, "expected true or false");
                def.defaultBool = d->get<bool>();
            }
        } else if (type == "trigger") {
            def.type = AnimatorParameterType::Trigger;
            if (d) r_.Fail(dp, "a trigger has no default (it starts unset)");
        } else {
            r_.Fail(Reader::Join(p, "type"),
                    "unknown parameter type '" + type + "' (expected float, int, bool or trigger)");
        }
        c_->parameters.push_back(std::move(def));
    }

    // First pass over a layer: its own settings and the names of its states, in file order. The
    // position of a state in that order is the index that transitions and defaultState store, so
    // states must not be reordered afterwards.
    void DeclareLayer(const json& j, const std::string& p) {
        r_.ExpectObject(j, p, {"name", "weight", "ikPass", "defaultState", "states", "anyStateTransitions"});
        AnimatorLayerDef layer;
        layer.name = r_.NonEmptyString(j, p, "name");
        for (const auto& other : c_->layers)
            if (other.name == layer.name) r_.Fail(Reader::Join(p, "name"), "duplicate layer '" + layer.name + "'");
        layer.weight = r_.Number(j, p, "weight", false, 1.0f);
        if (layer.weight < 0.0f || layer.weight > 1.0f)
            r_.Fail(Reader::Join(p, "weight"), "a layer weight lies in [0, 1]");
        layer.ikPass = r_.Bool(j, p, "ikPass", false);
        const json& states = r_.Array(j, p, "states");
        if (states.empty()) r_.Fail(Reader::Join(p, "states"), "a layer needs at least one state");
        for (std::size_t i = 0; i < states.size(); ++i) {
            const std::string sp = Reader::Join(Reader::Join(p, "states"), i);
            // The full key check of a state waits for ParseState. This early test makes a state
            // that is, say, a number fail as a wrong type and not as one with a missing name.
            if (!states[i].is_object()) r_.Fail(sp, "expected an object");
            AnimatorState s;
            s.name = r_.NonEmptyString(states[i], sp, "name");
            // The search covers the states added so far, so the second of two equal names is the
            // one reported. Equal names in different layers are allowed.
            if (layer.FindState(s.name) >= 0)
                r_.Fail(Reader::Join(sp, "name"), "duplicate state '" + s.name + "' in layer '" + layer.name + "'");
            layer.states.push_back(std::move(s));
        }
        // The first state is the default when none is named: with states Idle and Run,
        // defaultState becomes 0. front() needs the check above that the list is not empty.
        std::string def = r_.String(j, p, "defaultState", false, layer.states.front().name);
        layer.defaultState = layer.FindState(def);
        if (layer.defaultState < 0)
            r_.Fail(Reader::Join(p, "defaultState"), "unknown state '" + def + "' in layer '" + layer.name + "'");
        c_->layers.push_back(std::move(layer));
    }

    // Second pass over a layer, run once all layers are declared. at() finds its key because
    // DeclareLayer has already refused a layer without states, and layer.states keeps its size
    // here, so references to its elements hold.
    void FillLayer(const json& j, const std::string& p, AnimatorLayerDef& layer) {
        const json& states = j.at("states");
        for (std::size_t i = 0; i < states.size(); ++i)
            ParseState(states[i], Reader::Join(Reader::Join(p, "states"), i), layer, layer.states[i]);
        const json& any = r_.Array(j, p, "anyStateTransitions");
        for (std::size_t i = 0; i < any.size(); ++i)
            layer.anyStateTransitions.push_back(
                ParseTransition(any[i], Reader::Join(Reader::Join(p, "anyStateTransitions"), i), layer, true));
    }

    // Fills in a state whose name is already set. The length has to be read and checked before the
    // blend, events and curves, since all three use s.length. The state is itself an element of
    // layer, which is passed only to look up transition targets.
    void ParseState(const json& j, const std::string& p, const AnimatorLayerDef& layer, AnimatorState& s) {
        r_.ExpectObject(j, p,
                        {"name", "empty", "length", "speed", "loop", "tag", "pose", "blend", "events", "curves",
                         "behaviours", "transitions"});
        s.empty = r_.Bool(j, p, "empty", false);
        s.tag = r_.String(j, p, "tag", false);
        s.speed = r_.Number(j, p, "speed", false, 1.0f);
        if (s.speed < 0.0f) r_.Fail(Reader::Join(p, "speed"), "a playback speed is 0 or more");
        s.loop = r_.Bool(j, p, "loop", false);
        const bool hasPose = r_.Find(j, "pose") != nullptr;
        const bool hasBlend = r_.Find(j, "blend") != nullptr;
        // An empty state may still have behaviours and transitions. Its length defaults to 1 s,
        // whereas a state that plays something must give its own. An events or curves key holding
        // [] is accepted, as it carries nothing.
        if (s.empty) {
            if (hasPose || hasBlend) r_.Fail(p, "an empty state plays nothing: it has no pose or blend");
            if (!r_.Array(j, p, "events").empty())
                r_.Fail(Reader::Join(p, "events"), "an empty state has no clip to carry events");
            if (!r_.Array(j, p, "curves").empty())
                r_.Fail(Reader::Join(p, "curves"), "an empty state has no clip to carry curves");
            s.length = r_.Number(j, p, "length", false, 1.0f);
        } else {
            // The two flags are equal when both keys are present and when neither is, so one
            // comparison refuses both cases.
            if (hasPose == hasBlend) r_.Fail(p, "state '" + s.name + "' needs exactly one of 'pose' or 'blend'");
            s.length = r_.Number(j, p, "length", true);
        }
        // Event and curve times are divided by this length, so zero must not get past this point.
        if (!(s.length > 0.0f)) r_.Fail(Reader::Join(p, "length"), "a clip length is above 0 s");

        // A plain pose is stored as a single motion as long as the state, so both kinds of playing
        // state end up with at least one entry in motions.
        if (hasPose) {
            AnimatorMotion m;
            m.pose = KnownPose(j, p);
            m.length = s.length;
            s.motions.push_back(std::move(m));
        } else if (hasBlend) {
            ParseBlend(j.at("blend"), Reader::Join(p, "blend"), s);
        }

        const json& events = r_.Array(j, p, "events");
        for (std::size_t i = 0; i < events.size(); ++i)
            s.events.push_back(ParseEvent(events[i], Reader::Join(Reader::Join(p, "events"), i), s));
        // Events may be written in any order. The stable sort keeps file order among equal times:
        // A at 0.5, B at 0.2 and C at 0.5 become B, A, C.
        std::stable_sort(s.events.begin(), s.events.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });

        // Curves are added one by one so that ParseCurve can compare each with those already in
        // the state.
        const json& curves = r_.Array(j, p, "curves");
        for (std::size_t i = 0; i < curves.size(); ++i)
            s.curves.push_back(ParseCurve(curves[i], Reader::Join(Reader::Join(p, "curves"), i), s));

        const json& behaviours = r_.Array(j, p, "behaviours");
        for (std::size_t i = 0; i < behaviours.size(); ++i)
            s.behaviours.push_back(ParseBehaviour(behaviours[i], Reader::Join(Reader::Join(p, "behaviours"), i)));

        // Transitions keep the order of the file; unlike events they are not sorted.
        const json& transitions = r_.Array(j, p, "transitions");
        for (std::size_t i = 0; i < transitions.size(); ++i)
            s.transitions.push_back(
                ParseTransition(transitions[i], Reader::Join(Reader::Join(p, "transitions"), i), layer, false));
    }

    int FloatParameter(const json& obj, const std::string& p, const char* key) {
        std::string name = r_.NonEmptyString(obj, p, key);
        return FloatParameterNamed(name, Reader::Join(p, key));
    }

    // Returns the index into the controller's parameters. The negative result for an unknown name
    // must be dealt with before the cast to an unsigned index. It is separate from FloatParameter
    // because the names of a 2D blend come from an array and not from a key.
    int FloatParameterNamed(const std::string& name, const std::string& p) {
        int idx = c_->FindParameter(name);
        if (idx < 0) r_.Fail(p, "unknown parameter '" + name + "'");
        if (c_->parameters[static_cast<std::size_t>(idx)].type != AnimatorParameterType::Float)
            r_.Fail(p, "parameter '" + name + "' is not a float");
        return idx;
    }

    // Reads the blend type first, because it decides which parameter keys and which motion keys
    // are legal. Both parameter spellings are in the allowed list so that using the wrong one gets
    // its own message instead of the unknown-key one.
    void ParseBlend(const json& j, const std::string& p, AnimatorState& s) {
        r_.ExpectObject(j, p, {"type", "parameter", "parameters", "motions"});
        std::string type = r_.NonEmptyString(j, p, "type");
        if (type == "1D") {
            s.blend = AnimatorBlendType::Blend1D;
            s.blendParameterX = FloatParameter(j, p, "parameter");
            if (r_.Find(j, "parameters")) r_.Fail(Reader::Join(p, "parameters"), "a 1D blend has one 'parameter'");
        } else if (type == "2D") {
            s.blend = AnimatorBlendType::Blend2D;
            if (r_.Find(j, "parameter")) r_.Fail(Reader::Join(p, "parameter"), "a 2D blend has two 'parameters'");
            const json& ps = r_.Array(j, p, "parameters");
            // The size is tested first, so ps[0] and ps[1] are read only when they exist. A
            // missing array arrives here with size 0 and fails the same way.
            if (ps.size() != 2 || !ps[0].is_string() || !ps[1].is_string())
                r_.Fail(Reader::Join(p, "parameters"), "expected two parameter names");
            s.blendParameterX = FloatParameterNamed(ps[0].get<std::string>(), Reader::Join(p, "parameters") + "/0");
            s.blendParameterY = FloatParameterNamed(ps[1].get<std::string>(), Reader::Join(p, "parameters") + "/1");
        } else {
            r_.Fail(Reader::Join(p, "type"), "unknown blend type '" + type + "' (expected 1D or 2D)");
        }
        const json& motions = r_.Array(j, p, "motions");
        if (motions.empty()) r_.Fail(Reader::Join(p, "motions"), "a blend needs at least one motion");
        for (std::size_t i = 0; i < motions.size(); ++i) {
            const std::string mp = Reader::Join(Reader::Join(p, "motions"), i);
            const json& mj = motions[i];
            AnimatorMotion m;
            if (s.blend == AnimatorBlendType::Blend1D) {
                r_.ExpectObject(mj, mp, {"pose", "threshold", "length"});
                m.threshold = r_.Number(mj, mp, "threshold", true);
                // Thresholds are compared after narrowing to float, so 0.1 and 0.10000000001 count
                // as the same threshold.
                for (const auto& other : s.motions)
                    if (other.threshold == m.threshold)
                        r_.Fail(Reader::Join(mp, "threshold"), "two motions share this threshold");
            } else {
                r_.ExpectObject(mj, mp, {"pose", "position", "length"});
                const json* pos = r_.Find(mj, "position");
                if (!pos || !pos->is_array() || pos->size() != 2)
                    r_.Fail(Reader::Join(mp, "position"), "expected a position [x, y]");
                m.x = r_.Number((*pos)[0], Reader::Join(mp, "position") + "/0");
                m.y = r_.Number((*pos)[1], Reader::Join(mp, "position") + "/1");
                // Only a pair equal in both coordinates clashes: [0, 1] and [1, 1] may stand side
                // by side.
                for (const auto& other : s.motions)
                    if (other.x == m.x && other.y == m.y)
                        r_.Fail(Reader::Join(mp, "position"), "two motions share this position");
            }
            m.pose = KnownPose(mj, mp);
            // A motion without a length takes that of the state, which is why ParseState reads its
            // length before the blend.
            m.length = r_.Number(mj, mp, "length", false, s.length);
            if (!(m.length > 0.0f)) r_.Fail(Reader::Join(mp, "length"), "a motion length is above 0 s");
            s.motions.push_back(std::move(m));
        }
        // Puts 1D motions in rising threshold order whatever the file order: 4, 0, 2 becomes 0, 2,
        // 4, each motion keeping its pose and length. 2D motions stay in file order.
        if (s.blend == AnimatorBlendType::Blend1D)
            std::stable_sort(s.motions.begin(), s.motions.end(),
                             [](const auto& a, const auto& b) { return a.threshold < b.threshold; });
    }

    // Needs the final length of the state, both for the range check and for the normalised time.
    // Both ends of the clip are allowed.
    AnimationEventDef ParseEvent(const json& j, const std::string& p, const AnimatorState& s) {
        r_.ExpectObject(j, p, {"time", "function", "string", "float", "int"});
        AnimationEventDef e;
        e.time = r_.Number(j, p, "time", true);
        if (e.time < 0.0f || e.time > s.length)
            r_.Fail(Reader::Join(p, "time"), "event time lies outside the clip [0, " + Format(s.length) + "] s");
        // An event at 0.6 s in a clip of 1.5 s is stored with the normalised time 0.4; the time in
        // seconds is kept beside it.
        e.normalizedTime = e.time / s.length;
        e.function = r_.NonEmptyString(j, p, "function");
        e.stringParameter = r_.String(j, p, "string", false);
        e.floatParameter = r_.Number(j, p, "float", false, 0.0f);
        if (const json* i = r_.Find(j, "int")) {
            if (!i->is_number_integer()) r_.Fail(Reader::Join(p, "int"), "expected a whole number");
            e.intParameter = i->get<int>();
        }
        return e;
    }

    // Reads a curve that drives a float parameter. A state may have only one curve for each
    // parameter, compared by index with the curves parsed before it.
    AnimatorCurve ParseCurve(const json& j, const std::string& p, const AnimatorState& s) {
        r_.ExpectObject(j, p, {"parameter", "keys", "smooth"});
        AnimatorCurve c;
        c.parameter = FloatParameter(j, p, "parameter");
        for (const auto& other : s.curves)
            if (other.parameter == c.parameter)
                r_.Fail(Reader::Join(p, "parameter"), "this state already has a curve for '" +
                                                          c_->parameters[static_cast<std::size_t>(c.parameter)].name +
                                                          "'");
        c.smooth = r_.Bool(j, p, "smooth", false);
        const json& keys = r_.Array(j, p, "keys");
        if (keys.empty()) r_.Fail(Reader::Join(p, "keys"), "a curve needs at least one key");
        // Starts below any legal time, so a first key at 0 passes the test for increasing times.
        // After that an equal time is refused as well as an earlier one.
        float last = -1.0f;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::string kp = Reader::Join(Reader::Join(p, "keys"), i);
            if (!keys[i].is_array() || keys[i].size() != 2) r_.Fail(kp, "expected a key [time, value]");
            float t = r_.Number(keys[i][0], kp + "/0");
            float v = r_.Number(keys[i][1], kp + "/1");
            if (t < 0.0f || t > s.length)
                r_.Fail(kp + "/0", "key time lies outside the clip [0, " + Format(s.length) + "] s");
            if (t <= last) r_.Fail(kp + "/0", "key times must increase");
            last = t;
            // Only the time is scaled: the key [0.5, 2] in a clip of 2 s is stored as 0.25 with
            // value 2.
            c.keys.push_back({t / s.length, v});
        }
        return c;
    }

    // The type name is not looked up among the registered behaviours here, so a controller can be
    // parsed before its behaviours are registered.
    AnimatorBehaviourDef ParseBehaviour(const json& j, const std::string& p) {
        r_.ExpectObject(j, p, {"type", "fields"});
        AnimatorBehaviourDef b;
        b.type = r_.NonEmptyString(j, p, "type");
        if (const json* f = r_.Find(j, "fields")) {
            const std::string fp = Reader::Join(p, "fields");
            if (!f->is_object()) r_.Fail(fp, "expected an object of field values");
            // Field names are free because they belong to the behaviour. This object does not go
            // through ExpectObject, so a "notes" key in it is an ordinary field.
            for (auto it = f->begin(); it != f->end(); ++it) {
                if (it->is_boolean()) {
                    b.params.Set(it.key(), it->get<bool>());
                } else if (it->is_number()) {
                    // Whole and fractional numbers are both stored as double, the one number type
                    // that BehaviourParams::GetFloat and GetInt look for.
                    b.params.Set(it.key(), static_cast<double>(r_.Number(*it, Reader::Join(fp, it.key()))));
                } else if (it->is_string()) {
                    b.params.Set(it.key(), it->get<std::string>());
                } else {
                    r_.Fail(Reader::Join(fp, it.key()), "a field is a number, true/false or a string");
                }
            }
        }
        return b;
    }

    // Serves transitions of a single state and of any state. The target is searched in the given
    // layer only, so a transition cannot lead into another layer.
    AnimatorTransition ParseTransition(const json& j, const std::string& p, const AnimatorLayerDef& layer,
                                       bool fromAnyState) {
        // canTransitionToSelf is accepted for any-state transitions alone, so it stays false for
        // the others. exitTime is in the any-state list only so that the check below can explain
        // why it is refused.
        if (fromAnyState)
            r_.ExpectObject(j, p, {"to", "conditions", "exitTime", "duration", "offset", "canTransitionToSelf"});
        else
            r_.ExpectObject(j, p, {"to", "conditions", "exitTime", "duration", "offset"});
        AnimatorTransition t;
        std::string to = r_.NonEmptyString(j, p, "to");
        t.destination = layer.FindState(to);
        if (t.destination < 0)
            r_.Fail(Reader::Join(p, "to"), "unknown state '" + to + "' in layer '" + layer.name + "'");
        if (const json* e = r_.Find(j, "exitTime")) {
            if (fromAnyState) r_.Fail(Reader::Join(p, "exitTime"), "an any-state transition has no source to time");
            t.hasExitTime = true;
            // Unlike the offset, the exit time has no upper limit, so 1.5 is accepted.
            t.exitTime = r_.Number(*e, Reader::Join(p, "exitTime"));
            if (t.exitTime < 0.0f) r_.Fail(Reader::Join(p, "exitTime"), "an exit time is 0 or more");
        }
        t.duration = r_.Number(j, p, "duration", false, 0.0f);
        if (t.duration < 0.0f) r_.Fail(Reader::Join(p, "duration"), "a duration is 0 s or more");
        t.offset = r_.Number(j, p, "offset", false, 0.0f);
        if (t.offset < 0.0f || t.offset > 1.0f)
            r_.Fail(Reader::Join(p, "offset"), "an offset is a normalised time in [0, 1]");
        t.canTransitionToSelf = r_.Bool(j, p, "canTransitionToSelf", false);
        const json& conds = r_.Array(j, p, "conditions");
        for (std::size_t i = 0; i < conds.size(); ++i)
            t.conditions.push_back(ParseCondition(conds[i], Reader::Join(Reader::Join(p, "conditions"), i)));
        // An entry with nothing but "to" is refused, while an exitTime of 0 is enough on its own,
        // since the test is on its presence and not its value.
        if (t.conditions.empty() && !t.hasExitTime)
            r_.Fail(p, "a transition needs conditions or an exit time (it would fire at once, every time)");
        return t;
    }

    // Resolves the parameter first, because its type decides whether a mode is required, which
    // modes apply and whether a threshold must be given.
    AnimatorCondition ParseCondition(const json& j, const std::string& p) {
        r_.ExpectObject(j, p, {"parameter", "mode", "threshold"});
        AnimatorCondition c;
        std::string name = r_.NonEmptyString(j, p, "parameter");
        c.parameter = c_->FindParameter(name);
        if (c.parameter < 0) r_.Fail(Reader::Join(p, "parameter"), "unknown parameter '" + name + "'");
        const AnimatorParameterType type = c_->parameters[static_cast<std::size_t>(c.parameter)].type;
        const bool switchLike = type == AnimatorParameterType::Trigger || type == AnimatorParameterType::Bool;
        // For a bool or trigger the mode may be left out and means "if", so naming the parameter
        // is a complete condition. A float or int has no such default and must state its
        // comparison.
        std::string mode = r_.String(j, p, "mode", !switchLike, "if");
        static const std::map<std::string, AnimatorConditionMode> modes = {
            {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
            {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
            {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual}};
        auto it = modes.find(mode);
        if (it == modes.end())
            r_.Fail(Reader::Join(p, "mode"),
                    "unknown mode '" + mode + "' (expected if, ifNot, greater, less, equals or notEqual)");
        c.mode = it->second;
        // Stays false unless a case below allows the mode. Floats take greater and less but no
        // test for equality. The int case excludes only the two switch modes, so a comparison mode
        // added to the table is open to ints at once but to floats only if listed.
        bool allowed = false;
        switch (type) {
            case AnimatorParameterType::Trigger:
                allowed = c.mode == AnimatorConditionMode::If;
                break;
            case AnimatorParameterType::Bool:
                allowed = c.mode == AnimatorConditionMode::If || c.mode == AnimatorConditionMode::IfNot;
                break;
            case AnimatorParameterType::Float:
                allowed = c.mode == AnimatorConditionMode::Greater || c.mode == AnimatorConditionMode::Less;
                break;
            case AnimatorParameterType::Int:
                allowed = c.mode != AnimatorConditionMode::If && c.mode != AnimatorConditionMode::IfNot;
                break;
        }
        if (!allowed)
            r_.Fail(Reader::Join(p, "mode"),
                    "mode '" + mode + "' does not apply to the " + AnimatorParameterTypeName(type) + " '" + name + "'");
        const json* th = r_.Find(j, "threshold");
        if (switchLike) {
            if (th)
                r_.Fail(Reader::Join(p, "threshold"),
                        "a " + std::string(AnimatorParameterTypeName(type)) + " condition has no threshold");
        } else {
            if (!th) r_.Fail(Reader::Join(p, "threshold"), "missing required number 'threshold'");
            c.threshold = r_.Number(*th, Reader::Join(p, "threshold"));
            // Looks at the JSON value because c.threshold is already a float and no longer shows
            // how the number was written. For an int, 3 passes and 3.0 fails.
            if (type == AnimatorParameterType::Int && !th->is_number_integer())
                r_.Fail(Reader::Join(p, "threshold"), "an int condition compares with a whole number");
        }
        return c;
    }

    // A stream drops trailing zeros, so an error message shows 1.5 where std::to_string would give
    // 1.500000.
    static std::string Format(float v) {
        std::ostringstream os;
        os << v;
        return os.str();
    }

    Reader r_;
    std::string source_;
    // The "pose" of a state or motion: a name the game's drawing knows, once it has said
    // which it knows.
    std::string KnownPose(const json& j, const std::string& p) const {
        std::string pose = r_.NonEmptyString(j, p, "pose");
        // Poses are checked only against names registered before the parse. A controller already
        // in the cache is not checked again when names are added later.
        if (!PoseNames().empty() && !PoseNames().count(pose))
            r_.Fail(Reader::Join(p, "pose"), "unknown pose '" + pose + "': the game draws no such pose");
        return pose;
    }

    // Not owned; set at the start of Parse and meant for use only while it runs.
    AnimatorController* c_ = nullptr;
};

// Loaded and added controllers, keyed by the name passed to Get or Add and not by file path.
std::map<std::string, AnimatorControllerPtr>& Cache() {
    static std::map<std::string, AnimatorControllerPtr> cache;
    return cache;
}

}  // namespace

// Parses text from any origin without touching the cache. sourceName labels the errors and
// supplies the fallback controller name.
AnimatorControllerPtr ParseAnimatorController(const std::string& jsonText, const std::string& sourceName) {
    const json root = ParseContentJson(jsonText, sourceName, "not valid JSON");
    return ControllerParser(sourceName).Parse(root);
}

// Adds to the names already known, and repeated names are merged. The first name registered
// switches the pose check on; ClearPoseNames switches it off again.
void RegisterPoseNames(const std::vector<std::string>& names) { PoseNames().insert(names.begin(), names.end()); }

void ClearPoseNames() { PoseNames().clear(); }

AnimatorControllerPtr LoadAnimatorControllerFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path, "", "cannot open the animator controller file");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseAnimatorController(text.str(), path);
}

// "Footballer" becomes "animators/Footballer.json", which AssetPath then resolves.
std::string AnimatorControllerLibrary::PathOf(const std::string& name) {
    return AssetPath("animators/" + name + ".json");
}

// Reads the file on the first request and afterwards returns the same shared controller. The entry
// is made only after loading succeeds, so a load that throws leaves nothing behind and the next
// call tries again.
AnimatorControllerPtr AnimatorControllerLibrary::Get(const std::string& name) {
    auto& cache = Cache();
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    AnimatorControllerPtr c = LoadAnimatorControllerFile(PathOf(name));
    cache.emplace(name, c);
    return c;
}

// Replaces an existing entry of that name. Get then returns this controller without reading a
// file.
void AnimatorControllerLibrary::Add(const std::string& name, AnimatorControllerPtr controller) {
    Cache()[name] = std::move(controller);
}

// Drops only the library's own references: a controller still held elsewhere lives on, and the
// next Get reads the file anew.
void AnimatorControllerLibrary::Clear() { Cache().clear(); }

}  // namespace engine
