/*
 * Keeps one dot for each footballer with a loaded player and one for the ball, and moves them over
 * the map once a frame. LateUpdate first has EnsureDots match the set of dots to the current
 * match, then MapPoint turns each world position into fractions of the map, which become the dot's
 * anchors. The dots hold plain pointers to players, so that rebuild has to come before the loop
 * that reads them.
 */
#include "game/UI/Widgets/Radar.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIRectTransform.h"
#include "engine/ui/UIWidgets.h"
#include "game/Data/InGameKitDto.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Pitch.h"
#include "game/Entities/Player.h"
#include "game/Entities/Team.h"
#include "game/Managers/MatchManager.h"

using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::UIColor;
using engine::UIVec2;

namespace {

// The new object is a child of `parent` in the parent's own scene, so destroying it later is left
// to EnsureDots.
GameObject& MakeWidget(GameObject& parent, const std::string& name, UIVec2 anchor, UIVec2 pivot, UIVec2 position,
                       UIVec2 size) {
    GameObject& o = parent.scene().CreateGameObject(name, &parent.transform());
    o.AddComponent<RectTransform>().Place(anchor, pivot, position, size);
    return o;
}

// Alpha is fixed at 1, so a kit colour's own transparency never reaches the dot.
UIColor ToUi(const Color& c) { return {c.r, c.g, c.b, 1.0f}; }

}  // namespace

// The dots and builtFor_ stay at their defaults, so the copy doesn't share objects with this
// radar.
std::unique_ptr<engine::Component> Radar::Clone() const {
    auto copy = std::make_unique<Radar>();
    copy->pitchWidth = pitchWidth;
    copy->dotSize = dotSize;
    copy->ballDotSize = ballDotSize;
    return copy;
}

UIVec2 Radar::MapPoint(float x, float z, float pitchLength) const {
    // A length of 1 or less, such as the 0 LateUpdate passes without a pitch, falls back to 100,
    // which also avoids dividing by zero.
    float length = pitchLength > 1.0f ? pitchLength : 100.0f;
    float width = pitchWidth > 1.0f ? pitchWidth : 60.0f;
    // The pitch's centre is the origin: with length 100 and width 60, z = 25 and x = 15 give
    // (0.75, 0.75). Points beyond the lines are held at the map's edge.
    float u = std::clamp(0.5f + z / length, 0.0f, 1.0f);
    float v = std::clamp(0.5f + x / width, 0.0f, 1.0f);
    return {u, v};
}

void Radar::EnsureDots() {
    MatchManager* match = MatchManager::Instance();
    // With no match and dots left over, the weak reference also reads null, so the second test
    // lets the clean-up run.
    if (match == builtFor_.get() && (match || dots_.empty())) return;
    for (Dot& d : dots_) engine::Destroy(d.rect->gameObject());
    if (ballDot_) engine::Destroy(ballDot_->gameObject());
    dots_.clear();
    ballDot_ = nullptr;
    builtFor_ = match ? match->WeakSelf(match) : engine::WeakRef<MatchManager>();
    if (!match) return;
    for (Team* team : {match->TeamHome(), match->TeamAway()}) {
        if (!team) continue;
        for (const auto& tp : team->Players) {
            const Player* p = tp ? tp->Player : nullptr;
            if (!p) continue;
            GameObject& o = MakeWidget(gameObject(), "Dot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {dotSize, dotSize});
            Image& img = o.AddComponent<Image>();
            img.sprite = "circle";
            img.raycastTarget = false;
            // White stays for a footballer without a kit.
            UIColor colour = UIColor::White();
            if (const InGameKitDto* kit = p->Kit())
                colour = ToUi(p->PlayerType() == PlayerTypes::Goalkeeper ? kit->GoalKeeperKit().Base
                                                                         : kit->InFieldPlayerKit().Base);
            img.SetColor(colour);
            dots_.push_back({p, o.GetComponent<RectTransform>(), &img});
        }
    }
    GameObject& b = MakeWidget(gameObject(), "BallDot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {ballDotSize, ballDotSize});
    Image& bi = b.AddComponent<Image>();
    bi.sprite = "circle";
    bi.raycastTarget = false;
    bi.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    ballDot_ = b.GetComponent<RectTransform>();
}

void Radar::LateUpdate() {
    EnsureDots();
    const Pitch* pitch = Pitch::Instance();
    float length = pitch ? pitch->Length : 0.0f;
    auto place = [&](RectTransform& rt, const engine::Vec3& pos) {
        UIVec2 at = MapPoint(pos.x, pos.z, length);
        // Equal anchors keep the dot's size fixed while its centre follows the point.
        rt.anchorMin = at;
        rt.anchorMax = at;
    };
    for (Dot& d : dots_) {
        d.rect->gameObject().SetActive(d.player->gameObject().activeInHierarchy());
        place(*d.rect, d.player->transform().position());
    }
    if (ballDot_) {
        Ball* ball = Ball::Instance();
        ballDot_->gameObject().SetActive(ball != nullptr);
        if (ball) {
            place(*ballDot_, ball->Position());
            // Drawn last, over the footballers.
            ballDot_->transform().SetAsLastSibling();
        }
    }
}
