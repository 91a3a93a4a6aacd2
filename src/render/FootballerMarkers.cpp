#include "render/FootballerMarkers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "game/Entities/Player.h"

namespace render {

FootballerMarks MarksOf(const Player& player) {
    auto shown = [](const auto& w) { return w.Root && w.Root->activeInHierarchy(); };
    FootballerMarks m;
    // Only the human's side is user-controlled, and on it the control widget is up exactly
    // while a footballer chases or dribbles under the stick.
    const bool control = shown(player._playerControlInfoWidget);
    m.user = control && player.IsUserControlled();
    m.control = control && !m.user;
    m.direction = shown(player._playerDirectionInfoWidget);
    m.health = shown(player._playerHealthInfoWidget);
    m.name = shown(player._playerNameInfoWidget) && !player._playerNameInfoWidget.DisplayName().empty();
    return m;
}

float ScreenRect::OverlapArea(const ScreenRect& o) const {
    const float w = std::min(right, o.right) - std::max(left, o.left);
    const float h = std::min(bottom, o.bottom) - std::max(top, o.top);
    return w > 0.0f && h > 0.0f ? w * h : 0.0f;
}

ScreenRect ScreenRect::United(const ScreenRect& o) const {
    if (area() <= 0.0f) return o;
    if (o.area() <= 0.0f) return *this;
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
}

namespace {

bool Inside(const ScreenRect& r, const ScreenRect& bounds) {
    return r.left >= bounds.left && r.top >= bounds.top && r.right <= bounds.right && r.bottom <= bounds.bottom;
}

// How far a move takes a plate from its footballer, as a player would feel it: up keeps
// it over the head, down puts it over the body, sideways detaches it most.
float MoveCost(float dx, float dy) { return std::abs(dx) * 1.6f + std::abs(dy) * (dy > 0.0f ? 1.4f : 1.0f); }

// The moves that put `plate` just beside one of the obstacles near it, each way, and no
// move at all.
void CandidateMoves(const ScreenRect& plate, const std::vector<const ScreenRect*>& obstacles, const PlateLayout& layout,
                    std::vector<float>& dxs, std::vector<float>& dys) {
    dxs.assign(1, 0.0f);
    dys.assign(1, 0.0f);
    const ScreenRect reach{plate.left - layout.maxShift, plate.top - layout.maxShift, plate.right + layout.maxShift,
                           plate.bottom + layout.maxShift};
    for (const ScreenRect* o : obstacles) {
        if (!o->Overlaps(reach)) continue;
        dys.push_back(o->top - layout.gap - plate.bottom);  // above it
        dys.push_back(o->bottom + layout.gap - plate.top);  // below it
        dxs.push_back(o->left - layout.gap - plate.right);  // left of it
        dxs.push_back(o->right + layout.gap - plate.left);  // right of it
    }
    auto outOfReach = [&](float d) { return std::abs(d) > layout.maxShift; };
    dxs.erase(std::remove_if(dxs.begin(), dxs.end(), outOfReach), dxs.end());
    dys.erase(std::remove_if(dys.begin(), dys.end(), outOfReach), dys.end());
}

}  // namespace

std::vector<std::optional<ScreenRect>> LayOutPlates(const std::vector<ScreenRect>& plates,
                                                    const std::vector<ScreenRect>& keepOut, const PlateLayout& layout) {
    std::vector<std::optional<ScreenRect>> placed(plates.size());
    std::vector<const ScreenRect*> obstacles;
    obstacles.reserve(keepOut.size() + plates.size());
    for (const ScreenRect& k : keepOut)
        if (k.area() > 0.0f) obstacles.push_back(&k);
    const std::size_t fixedCount = obstacles.size();
    std::vector<float> dxs, dys;

    for (std::size_t i = 0; i < plates.size(); ++i) {
        const ScreenRect& want = plates[i];
        if (want.area() <= 0.0f) continue;
        const bool keepOnScreen = layout.bounds.area() > 0.0f && Inside(want, layout.bounds);
        CandidateMoves(want, obstacles, layout, dxs, dys);

        // The clear place of least move; failing that, the least shared of the places that
        // share little; failing that, nowhere.
        std::optional<ScreenRect> clear, crowded;
        float clearCost = std::numeric_limits<float>::max();
        float crowdedShare = std::numeric_limits<float>::max(), crowdedCost = clearCost;
        for (float dy : dys)
            for (float dx : dxs) {
                const float cost = MoveCost(dx, dy);
                if (cost >= clearCost) continue;
                const ScreenRect at = want.Moved(dx, dy);
                if (keepOnScreen && !Inside(at, layout.bounds)) continue;
                bool blocked = false;
                float shared = 0.0f;
                for (std::size_t o = 0; o < obstacles.size() && !blocked; ++o) {
                    const float a = at.OverlapArea(*obstacles[o]);
                    if (a <= 0.0f) continue;
                    if (o < fixedCount) {
                        blocked = true;
                    } else {
                        const float smaller = std::min(at.area(), obstacles[o]->area());
                        blocked = a > layout.maxShared * smaller;
                        shared += a;
                    }
                }
                if (blocked) continue;
                if (shared <= 0.0f) {
                    clear = at;
                    clearCost = cost;
                } else if (shared < crowdedShare || (shared == crowdedShare && cost < crowdedCost)) {
                    crowded = at;
                    crowdedShare = shared;
                    crowdedCost = cost;
                }
            }
        placed[i] = clear ? clear : crowded;
        if (placed[i]) obstacles.push_back(&*placed[i]);
    }
    return placed;
}

}  // namespace render
