// Renders the match scene to a PNG, for looking at what the renderer draws:
//   SDL_VIDEODRIVER=offscreen elevens_render_preview --at 4 --out kickoff.png
// It starts a match the way the game does, lets it play (both teams computer-controlled)
// and writes the window at the chosen game time. With --frames N it goes on for N frames
// and prints the time spent simulating and drawing each one. --gallery lines up the
// footballers near the camera in a set of poses instead.
//
// --characters HRV:0,GMV:1 draws the menus' two preview characters instead, dressed the
// way the selection screens dress them (team, then kit; the first is the player-side
// character), and writes both sprites side by side on a menu-like backdrop.
//
// The walk-out cut-scene starts with the go signal, as the tap does in the game; the tool
// skips it at once, so --at is about the match. --cutscene-shot N plays it instead and
// writes shot N (1 to 4), --at seconds into that shot (2.5 unless given).

#include <GL/glcorearb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/platform/GL.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Screenshot.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Player.h"
#include "game/Entities/Team.h"
#include "game/Managers/MatchLauncher.h"
#include "game/Entities/AnimationRelays/AnimationRelays.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/MatchManager.h"
#include "game/Shell/CameraController.h"
#include "game/Shell/MyCharacterSystem.h"
#include "game/Shell/MyGameManager.h"
#include "game/Shell/PreviewCharacterLook.h"
#include "render/MatchRenderer.h"
#include "render/PreviewCharacterRenderer.h"

namespace {

// What the command line asks for. A zero or empty value mostly means "leave it to the rest of the
// program": fov 0 keeps the renderer's own angle, frames 0 measures nothing, cutsceneShot 0 skips
// the walk-out, and an empty characters string selects the match instead of the menu sprites.
struct Options {
    std::string out = "preview.png";
    double at = 3.0;
    int width = 1280, height = 720;
    std::string home, away;
    int homeKit = 0, awayKit = 1;
    unsigned seed = 7;
    bool es = false;
    float fov = 0.0f;
    int frames = 0;
    bool gallery = false;
    bool noStands = false;
    bool noMarkers = false;
    bool userControlled = false;
    // Set by --camera, or by the gallery when no camera was given. --look alone fills closeAt but
    // does not move the camera.
    bool haveClose = false;
    engine::Vec3 closeFrom, closeAt;
    std::string characters;  // "HRV:0,GMV:1"
    int cutsceneShot = 0;
    // Tells an --at from the command line apart from the default of 3.0, since a cut-scene shot
    // has its own default of 2.5 seconds.
    bool atGiven = false;
};

// Succeeds only when all three numbers were read. A failed parse may already have changed some of
// v, so callers give up rather than use it.
bool ParseVec(const char* text, engine::Vec3& v) { return std::sscanf(text, "%f,%f,%f", &v.x, &v.y, &v.z) == 3; }

int Usage() {
    std::fprintf(stderr,
                 "usage: elevens_render_preview [--out FILE] [--at SECONDS] [--size WxH] [--home S] [--away S]\n"
                 "       [--home-kit I] [--away-kit I]\n"
                 "       [--seed N] [--es] [--fov DEG] [--frames N] [--user] [--gallery]\n"
                 "       [--camera X,Y,Z --look X,Y,Z] [--no-stands] [--no-markers]\n"
                 "       [--characters TEAM:KIT,TEAM:KIT] [--cutscene-shot N]\n");
    // Callers return this as the exit code: 2 for a bad command line, as against 1 for a run that
    // failed.
    return 2;
}

// Poses for the gallery: state per layer, parameters, normalised time.
struct GalleryPose {
    const char* label;
    const char* layer0;
    float t0;
    // With nullptr here, actionLayer and t1 are not used and only the layer 0 state is played.
    const char* action;  // a state on `actionLayer`, or nullptr
    int actionLayer;
    float t1;
    float forward, turn, height;
};

// Puts one team in a row along z and gives player i pose i, stopping at the end of the shorter
// list. With z0 = -11 and eleven players the row runs from -11 to -11 + 2.2 * 10 = 11, so it is
// centred on z = 0, where the gallery camera stands.
void LineUp(const std::vector<Player*>& players, const std::vector<GalleryPose>& poses, float x, float z0) {
    for (std::size_t i = 0; i < players.size() && i < poses.size(); ++i) {
        Player* p = players[i];
        const GalleryPose& g = poses[i];
        engine::Animator* a = p->Animator();
        p->transform().SetPosition({x, 0.0f, z0 + 2.2f * static_cast<float>(i)});
        p->transform().SetRotation(engine::Quat::Euler(0.0f, 90.0f, 0.0f));  // facing the camera (+x)
        // A player without an animator still takes its place in the row, but gets no pose.
        if (!a) continue;
        // The parameters are set before the states are played, and each only if this animator has
        // it, so one table can serve players whose animators differ.
        if (a->HasParameter("Forward")) a->SetFloat("Forward", g.forward);
        if (a->HasParameter("Turn")) a->SetFloat("Turn", g.turn);
        if (a->HasParameter("Height")) a->SetFloat("Height", g.height);
        if (g.layer0) a->Play(g.layer0, 0, g.t0);
        if (g.action) a->Play(g.action, g.actionLayer, g.t1);
    }
}

struct Dressing {
    std::string team;
    int kit = 0;
};

// Splits at the first comma, then each half at its first colon: "HRV:0,GMV:1" gives HRV with kit 0
// and GMV with kit 1. Both teams are required. On false, out may be partly filled.
bool ParseCharacters(const std::string& text, Dressing (&out)[2]) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    const std::string parts[2] = {text.substr(0, comma), text.substr(comma + 1)};
    for (int i = 0; i < 2; ++i) {
        const std::size_t colon = parts[i].find(':');
        // Without a colon, find returns npos and substr takes the whole part as the team; the kit
        // is then 0.
        out[i].team = parts[i].substr(0, colon);
        out[i].kit = colon == std::string::npos ? 0 : std::atoi(parts[i].c_str() + colon + 1);
        if (out[i].team.empty()) return false;
    }
    return true;
}

// The menu scene's character panel in miniature: two idling footballers, each with one
// hair object per cut the teams use (and a bald head).
MyCharacterSystem& BuildCharacterPanel(engine::Scene& scene, const DataManager& data) {
    // The bald head comes first, then each cut once in the order the teams bring it. Teams with
    // cuts A, B, A give three names, and so three hair objects under each footballer. The data
    // must therefore be loaded before the panel is built.
    std::vector<std::string> hair = {"Hair_Bald"};
    for (const auto& team : data.Teams())
        if (std::find(hair.begin(), hair.end(), team->PreviewCharacterHairMeshName()) == hair.end())
            hair.push_back(team->PreviewCharacterHairMeshName());
    engine::GameObject& panel = scene.CreateGameObject("CharactersMenu");
    auto& system = panel.AddComponent<MyCharacterSystem>();
    for (int side = 0; side < 2; ++side) {
        engine::GameObject& o = scene.CreateGameObject(side == 0 ? "PlayerCharacter" : "AICharacter");
        o.transform().SetParent(&panel.transform());
        auto& look = o.AddComponent<PreviewCharacterLook>();
        o.AddComponent<engine::Animator>("Footballer");
        // Side 0 is the player's character and side 1 the computer's. The lists hold plain
        // pointers to objects created in the scene, in the same order as the names in hair.
        std::vector<engine::GameObject*>& list = side == 0 ? system.PlayerHairmesh : system.AIHairmesh;
        for (const std::string& name : hair) {
            engine::GameObject& h = scene.CreateGameObject(name);
            h.transform().SetParent(&o.transform());
            list.push_back(&h);
        }
        (side == 0 ? system.playerKitmesh : system.AIKitmesh) = &look;
        (side == 0 ? system.PlayerSkinmesh : system.AISkinmesh) = &look;
    }
    return system;
}

// The two sprites side by side on a dark menu gradient, blended as the widgets blend them.
engine::Picture SideBySide(const engine::Picture (&sprites)[2]) {
    // Both sprites are taken to be the size of the first. For sprites of 200 by 300 the picture is
    // 2 * 200 + 3 * 40 = 520 wide and 300 + 2 * 40 = 380 high, with the second sprite starting at
    // x = 280.
    const int gap = 40, w = sprites[0].width, h = sprites[0].height;
    engine::Picture out;
    out.width = 2 * w + 3 * gap;
    out.height = h + 2 * gap;
    // Four bytes per pixel. The factors are widened before multiplying so that the product is not
    // computed in int.
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            // Runs from 0 at the top row to just under 1 at the bottom, so the backdrop goes from
            // (14, 30, 62) towards (34, 64, 102).
            const float t = static_cast<float>(y) / static_cast<float>(out.height);
            float c[3] = {14 + 20 * t, 30 + 34 * t, 62 + 40 * t};
            for (int s = 0; s < 2; ++s) {
                // The output pixel in the sprite's own coordinates. In the margins and the middle
                // gap it falls outside both sprites, and the backdrop stays as it is.
                const int sx = x - gap - s * (w + gap), sy = y - gap;
                if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                const engine::Picture::Pixel p = sprites[s].At(sx, sy);
                const float a = p.a / 255.0f;
                const float rgb[3] = {static_cast<float>(p.r), static_cast<float>(p.g), static_cast<float>(p.b)};
                // Straight alpha blending: the sprite's colour is weighted here, so it must not be
                // premultiplied. A value of 200 with alpha 51 over a backdrop of 14 gives 200 *
                // 0.2 + 14 * 0.8 = 51.2, stored as 51.
                for (int k = 0; k < 3; ++k) c[k] = rgb[k] * a + c[k] * (1.0f - a);
            }
            std::uint8_t* px = &out.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) +
                                          static_cast<std::size_t>(x)) *
                                         4];
            // Clamped before the cast, because converting a float outside the range of the byte
            // type is undefined behaviour.
            for (int k = 0; k < 3; ++k) px[k] = static_cast<std::uint8_t>(std::clamp(c[k], 0.0f, 255.0f));
            px[3] = 255;
        }
    return out;
}

// Builds a small menu scene, dresses and idles the two characters, then reads their sprites back
// and joins them into one PNG. The text is parsed before the engine and window exist, so a bad one
// costs nothing. Returns 0 when the file was written, 1 when not, and 2 for a bad argument.
int RenderCharacters(const Options& o) {
    Dressing dress[2];
    if (!ParseCharacters(o.characters, dress)) return Usage();
    engine::Engine engine;
    engine::WindowSettings ws;
    // A fixed size: --size applies to the match picture only. The sprites are read from the
    // preview renderer, not from this window.
    ws.width = 320;
    ws.height = 240;
    ws.hidden = true;
    ws.vsync = false;
    ws.preferES = o.es;
    engine::Window window(ws);
    RegisterAnimationRelays();
    engine::Scene& scene = engine.scenes().CreateScene("MenuScene");
    scene.BeginBuild();
    auto& data = scene.CreateGameObject("DataManager").AddComponent<DataManager>();
    // Has to come before the panel, which takes its hair cuts from the loaded teams.
    data.LoadAuthoredContent();
    MyCharacterSystem& system = BuildCharacterPanel(scene, data);
    scene.EndBuild();
    // As the selection screens do: the team first, then its kit.
    for (int side = 0; side < 2; ++side) {
        // The last argument is true for the player side, so the first team on the command line
        // goes to the player's character.
        system.SetCharacter(dress[side].team, side == 0);
        system.SetKit(dress[side].team, dress[side].kit, side == 0);
    }
    // Let them idle for a moment (o.at seconds, 1.2 by default here).
    const double idle = o.at == 3.0 ? 1.2 : o.at;
    while (engine::Time::time() < idle) engine.StepFrame(1.0f / 60.0f);

    // Created before the frame is drawn, because the sprites read below come from that frame.
    // ReadPicture(true) is the player side and goes on the left.
    render::PreviewCharacterRenderer previews(window);
    window.DrawFrame();
    const engine::Picture sprites[2] = {previews.ReadPicture(true), previews.ReadPicture(false)};
    const bool written = engine::WritePng(o.out, SideBySide(sprites));
    std::printf("%s: %s; %d characters, %d draw calls\n", o.out.c_str(), written ? "written" : "NOT written",
                previews.stats().charactersDrawn, previews.stats().drawCalls);
    return written ? 0 : 1;
}

}  // namespace

// Reads the options, then takes one of two routes: the menu sprites, or a match that is stepped to
// the wanted moment, optionally rearranged as a gallery or seen from another camera, written out
// and optionally timed. Exceptions from either route are printed and become exit code 1.
int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the following argument and moves i past it. The && in the tests below means it
        // runs only for the option that matched. When the value is missing it returns nullptr, the
        // test fails, no later name matches, and the chain ends in Usage().
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--out" && (v = next()))
            o.out = v;
        else if (a == "--at" && (v = next())) {
            o.at = std::atof(v);
            o.atGiven = true;
        } else if (a == "--cutscene-shot" && (v = next())) {
            o.cutsceneShot = std::atoi(v);
            if (o.cutsceneShot < 1 || o.cutsceneShot > 4) return Usage();
        } else if (a == "--size" && (v = next())) {
            // Both numbers are needed, as in 1280x720.
            if (std::sscanf(v, "%dx%d", &o.width, &o.height) != 2) return Usage();
        } else if (a == "--home" && (v = next()))
            o.home = v;
        else if (a == "--away" && (v = next()))
            o.away = v;
        else if (a == "--home-kit" && (v = next()))
            o.homeKit = std::atoi(v);
        else if (a == "--away-kit" && (v = next()))
            o.awayKit = std::atoi(v);
        else if (a == "--seed" && (v = next()))
            o.seed = static_cast<unsigned>(std::atoi(v));
        else if (a == "--fov" && (v = next()))
            o.fov = static_cast<float>(std::atof(v));
        else if (a == "--frames" && (v = next()))
            o.frames = std::atoi(v);
        else if (a == "--camera" && (v = next())) {
            if (!ParseVec(v, o.closeFrom)) return Usage();
            o.haveClose = true;
        } else if (a == "--look" && (v = next())) {
            if (!ParseVec(v, o.closeAt)) return Usage();
        } else if (a == "--es")
            o.es = true;
        else if (a == "--user")
            o.userControlled = true;
        else if (a == "--gallery")
            o.gallery = true;
        else if (a == "--no-stands")
            o.noStands = true;
        else if (a == "--no-markers")
            o.noMarkers = true;
        else if (a == "--characters" && (v = next()))
            o.characters = v;
        else
            return Usage();
    }
    // With no display and no driver chosen, the offscreen driver lets the tool run on a machine
    // without a screen. This must happen before a window is created; a driver already set in the
    // environment is kept.
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!o.characters.empty()) {
        try {
            return RenderCharacters(o);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "elevens_render_preview: %s\n", e.what());
            return 1;
        }
    }

    try {
        engine::Engine engine;
        // Seeded before the match is set up, so that random numbers drawn during the set-up follow
        // --seed as well.
        engine::Random::InitState(o.seed);
        engine::WindowSettings ws;
        ws.width = o.width;
        ws.height = o.height;
        ws.hidden = true;
        ws.vsync = false;
        ws.preferES = o.es;
        // Not a module of the engine: this tool decides when to draw.
        engine::Window window(ws);
        std::printf("GL: %s (%s)\n", window.glVersion().c_str(), window.glRenderer().c_str());

        MatchLauncher launcher(engine);
        MatchChoice choice;
        choice.homeShortName = o.home;
        choice.awayShortName = o.away;
        choice.homeKit = o.homeKit;
        choice.awayKit = o.awayKit;
        choice.homeUserControlled = o.userControlled;
        MatchManager& match = launcher.StartMatch(choice);
        // Work that the match's events ask for, run by step once the frame is over. Changing the
        // match's state from inside its own event would do so in the middle of the transition
        // being reported.
        std::vector<std::function<void()>> pending;
        // Game time at which the walk-out began. Negative means it has not, which the cut-scene
        // loop below uses as its condition.
        double walkOutStarted = -1.0;
        match.OnEnterWaitForMatchOnInstruction.Add([&] {
            pending.push_back([&] {
                match.Instance_OnMessagedSwitchToMatchOn();
                // Without a walk-out there is nothing to skip, and walkOutStarted stays negative.
                if (!MyGameManager::StartWalkOut()) return;
                walkOutStarted = engine::Time::time();
                if (o.cutsceneShot == 0)
                    for (int shot = 0; shot < MyGameManager::kShots; ++shot)
                        MyGameManager::Instance()->SkipButtonPressed();
            });
        });
        // Nobody is there to press the button at half time, so the tool continues by itself and a
        // late --at can reach the second half.
        match.OnEnterHalfTimeState.Add(
            [&](std::string) { pending.push_back([&] { match.Instance_OnContinueToSecondHalf(); }); });

        render::RenderSettings rs;
        rs.drawStands = !o.noStands;
        render::MatchRenderer renderer(window, rs);
        // These two are changed on the renderer's settings after construction, while the stands
        // are switched in the settings handed to its constructor.
        if (o.fov > 0.0f) renderer.settings.fieldOfView = o.fov;
        if (o.noMarkers) renderer.settings.drawInfoWidgets = false;

        const float frame = 1.0f / 60.0f;
        // One frame of game time, then the work queued during it. Everything that advances the
        // match goes through here; calling StepFrame directly would leave the go signal waiting in
        // the queue.
        auto step = [&] {
            engine.StepFrame(frame);
            std::vector<std::function<void()>> run;
            // The list is emptied by the swap before anything runs. A callback that queues more
            // work then adds to pending, for the next step, and does not disturb the loop over
            // run.
            run.swap(pending);
            for (auto& f : run) f();
        };
        // The wait is bounded at 30 seconds of game time, so a scene that never starts its
        // walk-out ends in an error and not in an endless loop.
        if (o.cutsceneShot > 0) {
            // Up to the walk-out, then into the chosen shot.
            while (walkOutStarted < 0.0 && engine::Time::time() < 30.0) step();
            if (walkOutStarted < 0.0) throw std::runtime_error("the match scene has no walk-out cut-scene");
            const double into = o.atGiven ? o.at : 2.5;
            // Shots are numbered from 1, so shot 3 with no --at stops two shot lengths plus 2.5
            // seconds after the start. The small tolerance in the loop keeps rounding in the
            // summed frame times from adding an extra frame.
            const double until = walkOutStarted + (o.cutsceneShot - 1) * MyGameManager::kShotSeconds + into;
            while (engine::Time::time() < until - 1e-6) step();
        } else {
            while (engine::Time::time() < o.at) step();
        }

        if (o.gallery) {
            // Stops game time so that play does not carry the footballers out of their poses.
            engine::Time::SetTimeScale(0.0f);
            std::vector<Player*> home, away;
            for (Player* p : match.TeamHome()->RootPlayers()->gameObject().GetComponentsInChildren<Player>())
                home.push_back(p);
            for (Player* p : match.TeamAway()->RootPlayers()->gameObject().GetComponentsInChildren<Player>())
                away.push_back(p);
            const std::vector<GalleryPose> front = {
                {"dive right low", "Idle", 0.0f, "Dive", 3, 0.5f, 0, 1, 0},
                {"idle", "Idle", 0.3f, nullptr, 0, 0, 0, 0, 0},
                {"jog", "Move", 0.2f, nullptr, 0, 0, 0.5f, 0, 0},
                {"sprint", "Move", 0.2f, nullptr, 0, 0, 1.0f, 0, 0},
                {"short pass", "Idle", 0.0f, "PassBallShort", 1, 0.34f, 0, 0, 0},
                {"shot", "Idle", 0.0f, "ShootBall", 1, 0.3f, 0, 0, 0},
                {"slide", "TackleSlide", 0.6f, nullptr, 0, 0, 0, 0, 0},
                {"fallen", "TackledFall", 1.0f, nullptr, 0, 0, 0, 0, 0},
                {"get up", "TackledGetUp", 0.4f, nullptr, 0, 0, 0, 0, 0},
                {"throw hold", "Idle", 0.0f, "ThrowInHold", 1, 0.3f, 0, 0, 0},
                {"throw release", "Idle", 0.0f, "ThrowInRelease", 1, 0.35f, 0, 0, 0},
            };
            const std::vector<GalleryPose> back = {
                {"dive left high", "Idle", 0.0f, "Dive", 3, 0.45f, 0, -1, 1},
                {"look around", "IdleLookAround", 0.3f, nullptr, 0, 0, 0, 0, 0},
                {"stretch", "IdleStretch", 0.5f, nullptr, 0, 0, 0, 0, 0},
                {"sprint b", "Move", 0.7f, nullptr, 0, 0, 1.0f, 0, 0},
                {"long pass", "Idle", 0.0f, "PassBallLong", 1, 0.2f, 0, 0, 0},
                {"slide start", "TackleSlide", 0.2f, nullptr, 0, 0, 0, 0, 0},
                {"recover", "TackleRecover", 0.45f, nullptr, 0, 0, 0, 0, 0},
                {"stumble", "TackledFall", 0.3f, nullptr, 0, 0, 0, 0, 0},
                {"throw lift", "Idle", 0.0f, "ThrowInLift", 1, 0.5f, 0, 0, 0},
                {"jog b", "Move", 0.7f, nullptr, 0, 0, 0.5f, 0, 0},
                {"stand", "Move", 0.0f, nullptr, 0, 0, 0.0f, 0, 0},
            };
            // The front row is at x = 16 and the back row at x = 12, both facing the default
            // camera at x = 34.
            LineUp(home, front, 16.0f, -11.0f);
            LineUp(away, back, 12.0f, -11.0f);
            // The markers over the footballers, on a few of them.
            auto Show = [](auto& w) {
                if (w.Root) w.Root->SetActive(true);
            };
            // The markers go on home players 2 and 8, counted from 0, so the home list must hold
            // at least nine.
            Show(home[2]->_playerControlInfoWidget);
            Show(home[2]->_playerDirectionInfoWidget);
            if (home[2]->_playerDirectionInfoWidget.Root)
                home[2]->_playerDirectionInfoWidget.Root->transform().SetRotation(
                    engine::Quat::Euler(0.0f, 45.0f, 0.0f));
            Show(home[2]->_playerNameInfoWidget);
            Show(home[8]->_playerHealthInfoWidget);
            home[8]->_playerHealthInfoWidget.SetFillAmount(0.35f);
            // A camera given on the command line wins over the gallery's own view.
            if (!o.haveClose) {
                o.haveClose = true;
                o.closeFrom = {34.0f, 5.5f, 0.0f};
                o.closeAt = {14.0f, 0.8f, 0.0f};
            }
        }
        if (o.haveClose) {
            if (CameraController* cam = CameraController::Instance()) {
                // Following is turned off first, or it could move the camera away from the chosen
                // place in later frames.
                cam->SetCanAutoFollowTarget(false);
                cam->transform().SetPosition(o.closeFrom);
                cam->transform().LookAt(o.closeAt);
            }
        }

        bool written = false;
        // The request comes before the draw that fulfils it. The callback sets written, which
        // stays false if the callback reports failure or has not run by the time the result is
        // printed.
        window.RequestScreenshot(o.out, [&](bool ok) { written = ok; });
        window.DrawFrame();
        std::printf("%s: %s at %.2f s of game time; %d draw calls, %zu static triangles, %zu instances\n",
                    o.out.c_str(), written ? "written" : "NOT written", engine::Time::time(),
                    renderer.stats().drawCalls, renderer.stats().staticTriangles, renderer.stats().instances);

        if (o.frames > 0) {
            const engine::GLFunctions& gl = engine::GL();
            double sim = 0.0, draw = 0.0, cpu = 0.0;
            for (int f = 0; f < o.frames; ++f) {
                const auto t0 = std::chrono::steady_clock::now();
                // The gallery is only redrawn, so its simulation time comes out close to zero.
                if (!o.gallery) step();
                const auto t1 = std::chrono::steady_clock::now();
                window.DrawFrame();
                // Waits until the GPU has finished, so the drawing time covers its work and not
                // just the issuing of commands. The renderer's own CPU time is added up
                // separately.
                gl.Finish();
                window.Present();
                const auto t2 = std::chrono::steady_clock::now();
                sim += std::chrono::duration<double, std::milli>(t1 - t0).count();
                draw += std::chrono::duration<double, std::milli>(t2 - t1).count();
                cpu += renderer.stats().cpuMilliseconds;
            }
            std::printf(
                "%d frames at %dx%d: simulation %.2f ms, drawing %.2f ms (renderer CPU %.2f ms) per frame; "
                "%.1f fps if both share a frame\n",
                o.frames, window.width(), window.height(), sim / o.frames, draw / o.frames, cpu / o.frames,
                1000.0 / ((sim + draw) / o.frames));
        }
        // The exit code depends on the picture alone; the timing run does not affect it.
        return written ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "elevens_render_preview: %s\n", e.what());
        return 1;
    }
}
