#pragma once
// The display over a match in play: the broadcast banner (InfoMenu) and the match play
// menu (pause button, score line, clock and the radar), plus the binding that keeps them in
// step with the match controller's events the way the match-in-play state does.
//
// The widget tree is built in code under a Canvas object so that the quick match and the
// tests need no authored menu scene:
//   engine::GameObject& canvas = scene.CreateGameObject("GameOnCanvas");
//   canvas.AddComponent<engine::Canvas>();
//   MatchInPlayMainMenu menu = BuildMatchInPlayMainMenu(canvas);
//   MatchInPlayHud hud(menu, match);   // follows the match until destroyed

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/UIWidgets.h"
#include "engine/ui/UIGeometry.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class MatchManager;
class Player;

// The broadcast banner ("First Half", "Goal!", ...).
class InfoMenu {
public:
    engine::GameObject* Root = nullptr;
    engine::Text* TxtInfo = nullptr;
};

class MatchPlayMenu {
public:
    engine::GameObject* Root = nullptr;
    engine::Button* BtnPauseMatch = nullptr;
    engine::Text* TxtScores = nullptr;
    engine::Text* TxtTime = nullptr;
    engine::GameObject* RadarRoot = nullptr;

    // Score line "{away}    {awayGoals}-{homeGoals}    {home}", the clock text as given, and
    // the radar shown exactly when asked for.
    void Init(bool isRadarOn, int scoresTeamAway, int scoresTeamHome, const std::string& nameAwayTeam,
              const std::string& nameHomeTeam, const std::string& time);
};

class MatchInPlayMainMenu {
public:
    engine::GameObject* Root = nullptr;
    ::InfoMenu InfoMenu;
    ::MatchPlayMenu MatchPlayMenu;

    // Hides the banner and the match play menu (the menu's own root stays as it is).
    void DisableChildren();
};

// Builds the display under `canvas` (an object holding an engine::Canvas), laid out for a
// landscape phone at 1280 x 720 reference pixels. Everything starts hidden but the root.
MatchInPlayMainMenu BuildMatchInPlayMainMenu(engine::GameObject& canvas);

// "1st 05:07": the half's ordinal ("1st" for the first half, "2nd" otherwise) and the clock.
std::string FormatMatchTime(int half, int minutes, int seconds);
// The score line of the match play menu.
std::string FormatScoreLine(const std::string& nameAwayTeam, int scoresTeamAway, int scoresTeamHome,
                            const std::string& nameHomeTeam);

// A small map of the pitch with a dot per footballer in their kit's colour and one for the
// ball, refreshed after the frame's movement. It shows the pitch as the broadcast camera
// does from its side (+x): the long axis (z) runs from left to right, which suits a
// landscape screen, and the near touch line (+x) is the map's bottom edge.
class Radar : public engine::Component {
public:
    Radar() = default;
    // A copy has the settings; it makes its own dots.
    std::unique_ptr<engine::Component> Clone() const override;

    // Metres across the pitch (the scene only gives its length).
    float pitchWidth = 60.0f;
    float dotSize = 11.0f;
    float ballDotSize = 8.0f;

    void LateUpdate() override;

    // Where a point of the pitch falls on the map, as fractions of the map (y down).
    engine::UIVec2 MapPoint(float x, float z, float pitchLength) const;
    // For tests: the dots made so far (footballers first, then the ball).
    std::size_t DotCount() const { return dots_.size() + (ballDot_ ? 1 : 0); }

private:
    struct Dot {
        const Player* player;
        engine::RectTransform* rect;
        engine::Image* image;
    };
    void EnsureDots();

    std::vector<Dot> dots_;
    engine::RectTransform* ballDot_ = nullptr;
    const MatchManager* builtFor_ = nullptr;
};

// Keeps the display in step with a match: the banner follows the broadcast messages, the
// match play menu shows while a half is being played, the clock follows the ticks and the
// score line the goals. Starts as the match-in-play state does: children hidden, a 0-0
// score line between the teams' short names and the clock at "00:00".
class MatchInPlayHud {
public:
    MatchInPlayHud(MatchInPlayMainMenu& menu, MatchManager& match, bool isRadarOn = true);
    ~MatchInPlayHud();
    MatchInPlayHud(const MatchInPlayHud&) = delete;
    MatchInPlayHud& operator=(const MatchInPlayHud&) = delete;

private:
    MatchInPlayMainMenu& menu_;
    MatchManager& match_;
    engine::EventToken startBroadcast_ = 0, finishBroadcast_ = 0, enterHalf_ = 0, exitHalf_ = 0,
                       tick_ = 0, goal_ = 0;
};
