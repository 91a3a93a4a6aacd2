/*
 * Holds the computations and lookups behind a shared animator controller, none of which keep
 * per-character state. Finalize turns the completed parameter and layer data into name and id
 * lookups, derived flags and full state names; FindParameter answers from those lookups, so it
 * finds nothing before Finalize has run. FindState and FindLayer scan the authored lists directly.
 * Curve evaluation and blend weighting depend only on the authored keys or motions and the values
 * passed in, so the caller supplies the time, the parameter values and the output array.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

const char* AnimatorParameterTypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "?";
}

// Clamping at both ends first leaves t strictly inside the key range, so the scan always stops at
// a valid key. Two keys at one time make a step: at exactly that time the first one's value is
// returned, just after it the curve continues from the second.
float AnimatorCurve::Evaluate(float t) const {
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().normalizedTime) return keys.front().value;
    if (t >= keys.back().normalizedTime) return keys.back().value;
    // Curves have a handful of keys: a scan beats a search.
    std::size_t i = 1;
    while (i < keys.size() && keys[i].normalizedTime < t) ++i;
    const AnimatorCurveKey& a = keys[i - 1];
    const AnimatorCurveKey& b = keys[i];
    float span = b.normalizedTime - a.normalizedTime;
    float u = span > 0.0f ? (t - a.normalizedTime) / span : 1.0f;
    // Smoothstep keeps 0, 0.5 and 1 in place and flattens both ends: u = 0.25 becomes 0.15625.
    if (smooth) u = u * u * (3.0f - 2.0f * u);
    return a.value + (b.value - a.value) * u;
}

// The caller provides room for one weight per motion; with no motions the array is not touched.
void AnimatorState::ComputeBlendWeights(float px, float py, float* weights) const {
    const std::size_t n = motions.size();
    if (n == 0) return;
    if (n == 1 || blend == AnimatorBlendType::None) {
        for (std::size_t i = 0; i < n; ++i) weights[i] = i == 0 ? 1.0f : 0.0f;
        return;
    }
    if (blend == AnimatorBlendType::Blend1D) {
        // Thresholds are sorted at load; outside the range the nearest end pose plays alone.
        for (std::size_t i = 0; i < n; ++i) weights[i] = 0.0f;
        if (px <= motions.front().threshold) {
            weights[0] = 1.0f;
            return;
        }
        if (px >= motions.back().threshold) {
            weights[n - 1] = 1.0f;
            return;
        }
        for (std::size_t i = 0; i + 1 < n; ++i) {
            float a = motions[i].threshold, b = motions[i + 1].threshold;
            if (px >= a && px <= b) {
                // With thresholds 0, 2 and 6, px = 3 falls in the second span: u = 0.25, giving
                // weights 0, 0.75 and 0.25. Equal thresholds give u = 0 instead of dividing by
                // zero.
                float u = b > a ? (px - a) / (b - a) : 0.0f;
                weights[i] = 1.0f - u;
                weights[i + 1] = u;
                return;
            }
        }
        // A NaN px fails every comparison above and ends here, so the weights still sum to 1.
        weights[n - 1] = 1.0f;
        return;
    }
    // 2D: gradient-band interpolation over freely placed poses. Each pose's influence falls
    // off linearly towards every other pose; the smallest of those falloffs is its weight.
    float sum = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        float w = 1.0f;
        const float ix = motions[i].x, iy = motions[i].y;
        for (std::size_t j = 0; j < n && w > 0.0f; ++j) {
            if (j == i) continue;
            const float dx = motions[j].x - ix, dy = motions[j].y - iy;
            const float len2 = dx * dx + dy * dy;
            // Poses at the same spot have no direction between them; skipping the pair avoids a
            // division by zero.
            if (len2 <= 0.0f) continue;
            float h = 1.0f - ((px - ix) * dx + (py - iy) * dy) / len2;
            w = std::min(w, std::clamp(h, 0.0f, 1.0f));
        }
        weights[i] = w;
        sum += w;
    }
    // The raw falloffs need not sum to 1. With poses at (0,0), (1,0) and (0,1), the point
    // (0.5,0.5) gives each 0.5, so dividing by 1.5 leaves a third each.
    if (sum > 0.0f) {
        for (std::size_t i = 0; i < n; ++i) weights[i] /= sum;
        return;
    }
    // Cannot happen for distinct positions; fall back to the nearest pose.
    std::size_t best = 0;
    float bestD = 1e30f;
    for (std::size_t i = 0; i < n; ++i) {
        float dx = px - motions[i].x, dy = py - motions[i].y;
        float d = dx * dx + dy * dy;
        if (d < bestD) {
            bestD = d;
            best = i;
        }
        weights[i] = 0.0f;
    }
    weights[best] = 1.0f;
}

int AnimatorLayerDef::FindState(const std::string& stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    auto it = parameterIndex_.find(parameterName);
    return it == parameterIndex_.end() ? -1 : it->second;
}

int AnimatorController::FindLayer(const std::string& layerName) const {
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == layerName) return static_cast<int>(i);
    return -1;
}

// Must run again after parameters, layers, states, conditions or curves change, since the lookups
// store indices and the flags are derived.
void AnimatorController::Finalize() {
    parameterIndex_.clear();
    parameterIds_.clear();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        parameterIndex_.emplace(parameters[i].name, static_cast<int>(i));
        const int id = AnimatorParameterId(parameters[i].name);
        // Two names with one id would make one of them unreachable by id.
        if (FindParameter(id) >= 0)
            throw std::invalid_argument("animator controller '" + name + "': parameters '" +
                                        parameters[static_cast<std::size_t>(FindParameter(id))].name + "' and '" +
                                        parameters[i].name + "' share an id");
        // Added only after the check, so the search above sees earlier parameters alone. A
        // repeated name has the same id and is therefore rejected too.
        parameterIds_.emplace_back(id, static_cast<int>(i));
    }
    // Cleared first so that a repeated call drops flags whose condition or curve is gone.
    for (auto& p : parameters) p.curveDriven = p.inCondition = false;
    auto markConditions = [this](const std::vector<AnimatorTransition>& transitions) {
        for (const AnimatorTransition& t : transitions)
            for (const AnimatorCondition& c : t.conditions)
                if (c.parameter >= 0 && c.parameter < static_cast<int>(parameters.size()))
                    parameters[static_cast<std::size_t>(c.parameter)].inCondition = true;
    };
    for (auto& layer : layers) {
        markConditions(layer.anyStateTransitions);
        for (const auto& state : layer.states) markConditions(state.transitions);
        for (auto& state : layer.states) {
            state.fullName = layer.name + "." + state.name;
            for (const auto& curve : state.curves)
                if (curve.parameter >= 0 && curve.parameter < static_cast<int>(parameters.size()))
                    parameters[static_cast<std::size_t>(curve.parameter)].curveDriven = true;
        }
    }
}

}  // namespace engine
