/*
 * Builds the widgets shown over a running match, keeps their texts and visibility in step with the
 * match's events, and draws a map of moving dots. BuildMatchInPlayMainMenu returns a struct of
 * plain pointers into the scene tree; MatchInPlayHud takes that struct by reference, resets it and
 * subscribes callbacks that write through those pointers. The radar works apart from the hud: on
 * each LateUpdate it remakes its dots if the match instance has changed, then moves them by their
 * anchors. The menu and the match must both outlive the hud, whose callbacks and destructor use
 * them.
 */
#include "game/UI/MatchInPlayMainMenu.h"

#include <algorithm>
#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIRectTransform.h"
#include "game/Data/InGameKitDto.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Pitch.h"
#include "game/Entities/Player.h"
#include "game/Entities/Team.h"
#include "game/Managers/MatchManager.h"

using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::UIColor;
using engine::UIVec2;

namespace {

GameObject& MakeChild(GameObject& parent, const std::string& name) {
    return parent.scene().CreateGameObject(name, &parent.transform());
}

GameObject& MakeWidget(GameObject& parent, const std::string& name, UIVec2 anchor, UIVec2 pivot,
                       UIVec2 position, UIVec2 size) {
    GameObject& o = MakeChild(parent, name);
    o.AddComponent<RectTransform>().Place(anchor, pivot, position, size);
    return o;
}

// The smallest size is half the asked one: the 54 unit banner text has a floor of 27 and the 38
// unit score line one of 19, which leaves room for long team names on one unwrapped line.
Text& AddText(GameObject& o, float size, engine::TextAnchor alignment) {
    Text& t = o.AddComponent<Text>();
    t.fontSize = size;
    t.alignment = alignment;
    t.wrap = false;
    t.bestFit = true;
    t.minFontSize = size * 0.5f;
    t.outline = true;
    t.SetColor(UIColor::White());
    return t;
}

// The alpha is fixed at 1, so a kit colour gives a solid dot.
UIColor ToUi(const Color& c) { return {c.r, c.g, c.b, 1.0f}; }

}  // namespace

std::string FormatMatchTime(int half, int minutes, int seconds) {
    char buf[48];
    // The widths are minimums: 5 and 7 give "05:07", while a minute count of 100 takes three
    // digits. Even three full-width ints fit the 48 bytes.
    std::snprintf(buf, sizeof buf, "%s %02d:%02d", half == 1 ? "1st" : "2nd", minutes, seconds);
    return buf;
}

std::string FormatScoreLine(const std::string& nameAwayTeam, int scoresTeamAway, int scoresTeamHome,
                            const std::string& nameHomeTeam) {
    return nameAwayTeam + "    " + std::to_string(scoresTeamAway) + "-" + std::to_string(scoresTeamHome) +
           "    " + nameHomeTeam;
}

void MatchPlayMenu::Init(bool isRadarOn, int scoresTeamAway, int scoresTeamHome,
                         const std::string& nameAwayTeam, const std::string& nameHomeTeam,
                         const std::string& time) {
    // The widgets are optional here, so a partly filled menu can be initialised.
    if (TxtScores) TxtScores->SetText(FormatScoreLine(nameAwayTeam, scoresTeamAway, scoresTeamHome, nameHomeTeam));
    if (TxtTime) TxtTime->SetText(time);
    if (RadarRoot) RadarRoot->SetActive(isRadarOn);
}

void MatchInPlayMainMenu::DisableChildren() {
    if (InfoMenu.Root) InfoMenu.Root->SetActive(false);
    if (MatchPlayMenu.Root) MatchPlayMenu.Root->SetActive(false);
}

MatchInPlayMainMenu BuildMatchInPlayMainMenu(GameObject& canvas) {
    using engine::TextAnchor;
    MatchInPlayMainMenu menu;
    GameObject& root = MakeChild(canvas, "MatchInPlayMainMenu");
    root.AddComponent<RectTransform>().Stretch();
    menu.Root = &root;

    // The banner: a wide band a third of the way down, clear of the score bar and of the
    // on-screen controls at the bottom.
    GameObject& info = MakeWidget(root, "InfoMenu", {0.5f, 0.30f}, {0.5f, 0.5f}, {0, 0}, {760, 96});
    info.AddComponent<Image>().SetColor({0.05f, 0.08f, 0.16f, 0.72f});
    info.GetComponent<Image>()->sprite = "rounded";
    // Not a raycast target, so the banner's picture takes no touches meant for what lies under it.
    // The other decorations below are set the same way.
    info.GetComponent<Image>()->raycastTarget = false;
    GameObject& infoText = MakeChild(info, "TxtInfo");
    infoText.AddComponent<RectTransform>().Stretch(8.0f);
    menu.InfoMenu.Root = &info;
    menu.InfoMenu.TxtInfo = &AddText(infoText, 54.0f, TextAnchor::MiddleCenter);

    GameObject& play = MakeChild(root, "MatchPlayMenu");
    play.AddComponent<RectTransform>().Stretch();
    menu.MatchPlayMenu.Root = &play;

    // Score bar at the top centre: the score line above, the clock beneath it.
    GameObject& bar = MakeWidget(play, "ScoreBar", {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 10}, {620, 96});
    Image& barImage = bar.AddComponent<Image>();
    barImage.sprite = "rounded";
    barImage.SetColor({0.05f, 0.08f, 0.16f, 0.68f});
    barImage.raycastTarget = false;
    GameObject& scores = MakeWidget(bar, "TxtScores", {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 4}, {600, 50});
    menu.MatchPlayMenu.TxtScores = &AddText(scores, 38.0f, TextAnchor::MiddleCenter);
    // Hung from the bar's bottom edge: 96 - 4 - 40 puts this box at 52 to 92, just under the score
    // line's 4 to 54.
    GameObject& time = MakeWidget(bar, "TxtTime", {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -4}, {300, 40});
    Text& timeText = AddText(time, 32.0f, TextAnchor::MiddleCenter);
    timeText.SetColor({1.0f, 0.92f, 0.45f, 1.0f});
    menu.MatchPlayMenu.TxtTime = &timeText;

    // Pause at the top right, big enough for a thumb.
    GameObject& pause = MakeWidget(play, "BtnPauseMatch", {1.0f, 0.0f}, {1.0f, 0.0f}, {-16, 12}, {88, 88});
    // raycastTarget is left alone here, unlike on the other images of this function, because this
    // is the picture a press has to land on.
    Image& pauseImage = pause.AddComponent<Image>();
    pauseImage.sprite = "rounded";
    pauseImage.SetColor({0.05f, 0.08f, 0.16f, 0.72f});
    menu.MatchPlayMenu.BtnPauseMatch = &pause.AddComponent<engine::Button>();
    // Each stroke is 14 wide and centred 13 from the middle, so they cover -20 to -6 and 6 to 20
    // with a gap of 12 between them.
    for (float x : {-13.0f, 13.0f}) {
        GameObject& barShape = MakeWidget(pause, "Bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {14, 44});
        Image& bi = barShape.AddComponent<Image>();
        bi.SetColor(UIColor::White());
        bi.raycastTarget = false;
    }

    // The radar at the bottom centre, between the stick and the buttons. 105 x 68 is a
    // pitch's shape.
    GameObject& radar = MakeWidget(play, "RadarRoot", {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -12}, {252, 163});
    Image& radarImage = radar.AddComponent<Image>();
    radarImage.SetColor({0.12f, 0.42f, 0.16f, 0.62f});
    radarImage.raycastTarget = false;
    // Halfway line and the two goal mouths, so that the dots read as a pitch.
    GameObject& halfway = MakeWidget(radar, "Halfway", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {2, 163});
    halfway.AddComponent<Image>().SetColor({1, 1, 1, 0.55f});
    halfway.GetComponent<Image>()->raycastTarget = false;
    // The side serves as anchor and pivot alike, which keeps each mouth inside the map's edge: at
    // 1 its right border lies on the right edge, not its centre.
    for (float side : {0.0f, 1.0f}) {
        GameObject& mouth = MakeWidget(radar, "Goal", {side, 0.5f}, {side, 0.5f}, {0, 0}, {4, 30});
        mouth.AddComponent<Image>().SetColor({1, 1, 1, 0.8f});
        mouth.GetComponent<Image>()->raycastTarget = false;
    }
    // EnsureDots makes the dots later as further children of this object, so they are drawn over
    // the halfway line and the goals.
    radar.AddComponent<Radar>();
    menu.MatchPlayMenu.RadarRoot = &radar;

    menu.DisableChildren();
    return menu;
}

// --- Radar ---

std::unique_ptr<engine::Component> Radar::Clone() const {
    // The dot pointers are not copied, since they refer to children of the original. With
    // builtFor_ still null, the copy builds its own set on the first update that finds a match.
    auto copy = std::make_unique<Radar>();
    copy->pitchWidth = pitchWidth;
    copy->dotSize = dotSize;
    copy->ballDotSize = ballDotSize;
    return copy;
}

UIVec2 Radar::MapPoint(float x, float z, float pitchLength) const {
    float length = pitchLength > 1.0f ? pitchLength : 100.0f;
    float width = pitchWidth > 1.0f ? pitchWidth : 60.0f;
    float u = std::clamp(0.5f + z / length, 0.0f, 1.0f);
    float v = std::clamp(0.5f + x / width, 0.0f, 1.0f);
    return {u, v};
}

// The dots belong to one match instance. While the pointer stays the same nothing is remade, so
// squads and kit colours are read once per match.
void Radar::EnsureDots() {
    MatchManager* match = MatchManager::Instance();
    if (match == builtFor_) return;
    // The old objects go before the lists are cleared, as these pointers are the way to reach
    // them.
    for (Dot& d : dots_) engine::Destroy(d.rect->gameObject());
    if (ballDot_) engine::Destroy(ballDot_->gameObject());
    dots_.clear();
    ballDot_ = nullptr;
    // Stored before the null test, so a match that has gone away is remembered as null and later
    // frames return at once.
    builtFor_ = match;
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
            // White stands in for a footballer without a kit.
            UIColor colour = UIColor::White();
            if (const InGameKitDto* kit = p->Kit())
                colour = ToUi(p->PlayerType() == PlayerTypes::Goalkeeper ? kit->GoalKeeperKit().Base
                                                                           : kit->InFieldPlayerKit().Base);
            img.SetColor(colour);
            dots_.push_back({p, o.GetComponent<RectTransform>(), &img});
        }
    }
    GameObject& b = MakeWidget(gameObject(), "BallDot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                               {ballDotSize, ballDotSize});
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
    // Both anchors move to the same point, so the dot keeps its size, and with a centred pivot and
    // no offset its middle sits exactly there. Fractions keep this independent of the map's size
    // in units.
    auto place = [&](RectTransform& rt, const engine::Vec3& pos) {
        UIVec2 at = MapPoint(pos.x, pos.z, length);
        rt.anchorMin = at;
        rt.anchorMax = at;
    };
    for (Dot& d : dots_) {
        // A footballer who is inactive in the scene has a hidden dot, still placed so that it is
        // right on return.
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

// --- MatchInPlayHud ---

MatchInPlayHud::MatchInPlayHud(MatchInPlayMainMenu& menu, MatchManager& match, bool isRadarOn)
    : menu_(menu), match_(match) {
    menu_.DisableChildren();
    // A missing team or missing team data gives an empty name.
    const std::string away = match.TeamAway() && match.TeamAway()->TeamData() ? match.TeamAway()->TeamData()->ShortName() : "";
    const std::string home = match.TeamHome() && match.TeamHome()->TeamData() ? match.TeamHome()->TeamData()->ShortName() : "";
    menu_.MatchPlayMenu.Init(isRadarOn, 0, 0, away, home, "00:00");
    // DisableChildren leaves the root alone, so it is switched on here; the play menu waits for
    // the half to start.
    if (menu_.Root) menu_.Root->SetActive(true);

    // The callbacks capture this and use the menu's pointers unchecked, so the menu must be
    // complete, as the builder returns it. The tokens are kept for the destructor.
    startBroadcast_ = match.OnStartBroadcastMessage.Add([this](std::string text) {
        menu_.InfoMenu.TxtInfo->SetText(std::move(text));
        menu_.InfoMenu.Root->SetActive(true);
    });
    finishBroadcast_ = match.OnFinishBroadcastMessage.Add([this] { menu_.InfoMenu.Root->SetActive(false); });
    enterHalf_ = match.OnEnterExhaustHalfState.Add([this] { menu_.MatchPlayMenu.Root->SetActive(true); });
    exitHalf_ = match.OnExitExhaustHalfState.Add([this] { menu_.MatchPlayMenu.Root->SetActive(false); });
    tick_ = match.OnTick.Add([this](int half, int minutes, int seconds) {
        menu_.MatchPlayMenu.TxtTime->SetText(FormatMatchTime(half, minutes, seconds));
    });
    // The event brings the finished line, which is shown as given.
    goal_ = match.OnGoalScored.Add([this](std::string text) { menu_.MatchPlayMenu.TxtScores->SetText(std::move(text)); });
}

// Without these removals the match would go on calling lambdas that hold a dead hud. The widgets
// stay as they were last set.
MatchInPlayHud::~MatchInPlayHud() {
    match_.OnStartBroadcastMessage.Remove(startBroadcast_);
    match_.OnFinishBroadcastMessage.Remove(finishBroadcast_);
    match_.OnEnterExhaustHalfState.Remove(enterHalf_);
    match_.OnExitExhaustHalfState.Remove(exitHalf_);
    match_.OnTick.Remove(tick_);
    match_.OnGoalScored.Remove(goal_);
}
