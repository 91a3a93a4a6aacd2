// Draws one screen of the menu scene to a PNG, for looking at the layout:
//   SDL_VIDEODRIVER=offscreen elevens_menu_preview --screen team-management --out tm.png
// The screens are filled from the authored teams the way the screens show them (first
// team for the player, second for the opponent); nothing of the application's flow runs.
// Screens: start, init, press-key, home, settings, trophy, exit, select-teams, select-kits,
// pre-match, match-settings, team-management.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/Window.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UISystem.h"
#include "game/Data/ScriptableTeam.h"
#include "game/Entities/Formation.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/FormationManager.h"
#include "game/Managers/GraphicsManager.h"
#include "game/Scene/GameComponents.h"
#include "game/UI/ImageLookView.h"
#include "game/UI/MenuManager.h"
#include "game/UI/Menus/MainMenus.h"
#include "game/UI/Menus/PrepareForMatchMainMenu.h"
#include "game/UI/Menus/UtilityMainMenu.h"
#include "game/Utilities/EnumNames.h"

namespace {

struct Options {
    std::string screen = "home";
    std::string out = "menu.png";
    int width = 1280, height = 720;
    int pickRows = 0;  // team management: rows shown as picked
};

int Usage() {
    std::fprintf(stderr, "usage: elevens_menu_preview [--screen NAME] [--out FILE] [--size WxH] [--picks N]\n");
    return 2;
}

void Show(engine::GameObject* o) {
    if (o) o->SetActive(true);
}

// A stand-in for a preview character when the 3D preview is not drawing: a footballer's
// silhouette in the team's colours would come from the renderer.
engine::Picture Silhouette() {
    engine::Picture p;
    p.width = 64;
    p.height = 128;
    p.rgba.assign(static_cast<std::size_t>(p.width * p.height * 4), 0);
    auto put = [&](int x, int y, int r, int g, int b) {
        const std::size_t i = static_cast<std::size_t>((y * p.width + x) * 4);
        p.rgba[i] = static_cast<std::uint8_t>(r);
        p.rgba[i + 1] = static_cast<std::uint8_t>(g);
        p.rgba[i + 2] = static_cast<std::uint8_t>(b);
        p.rgba[i + 3] = 255;
    };
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const float dx = static_cast<float>(x - 32);
            const bool head = dx * dx + static_cast<float>((y - 14) * (y - 14)) < 110.0f;
            const bool body = y > 26 && y < 70 && std::abs(x - 32) < 16 + (y < 40 ? (y - 26) / 2 : 7) - (y > 40 ? 7 : 0);
            const bool legs = y >= 70 && y < 124 && (std::abs(x - 24) < 6 || std::abs(x - 40) < 6);
            if (head || body || legs) put(x, y, 200, 210, 225);
        }
    return p;
}

std::string TacticName(const DataManager& data, AttackTypeEnum t) {
    for (const AttackTactic& a : data.AttackTactics())
        if (a.AttackType() == t) return a.Name();
    return std::string(EnumToString(t));
}
std::string TacticName(const DataManager& data, DefenceTypeEnum t) {
    for (const DefendTactic& d : data.DefendTactics())
        if (d.DefendType() == t) return d.Name();
    return std::string(EnumToString(t));
}

void FillTeamPanel(SelectTeamsSubMenu::TeamInfo& panel, const ScriptableTeam& team, const DataManager& data) {
    ShowImageLook(panel.ImgTeamIcon, team.Icon());
    panel.TxtTeamName->SetText(team.Name());
    if (const Formation* f = FormationManager::Instance()->GetFormation(team.FormationType()))
        panel.TxtTeamFormation->SetText(f->FormationName());
    panel.TxtTeamAttack->SetText(TacticName(data, team.AttackType()));
    panel.TxtTeamDefence->SetText(TacticName(data, team.DefenceType()));
}

void FillKitPanel(SelectTeamsSubMenu::TeamInfo& panel, const ScriptableTeam& team, int kit) {
    ShowImageLook(panel.ImgTeamIcon, team.Kits()[static_cast<std::size_t>(kit)].ImgIcon());
    panel.TxtTeamName->SetText(team.Name() + " · " + team.Kits()[static_cast<std::size_t>(kit)].Name());
}

bool ShowScreen(const Options& o, GraphicsManager& g, engine::Engine& engine, const DataManager& data) {
    MenuManager& menus = *g.MenuManager();
    menus.EnableMenu(g.BackgroundMainMenu()->ID);
    const ScriptableTeam& user = *data.Teams()[0];
    const ScriptableTeam& cpu = *data.Teams()[1];
    const std::string& s = o.screen;
    auto utility = [&](bool back, bool next, const std::string& heading) {
        g.UtilityMainMenu()->Init(back, next, heading, [] {}, [] {});
    };
    PrepareForMatchMainMenu& prep = *g.PrepareForMatchMainMenu();
    auto prepare = [&] {
        menus.EnableMenu(prep.ID);
        prep.DisableAllSubMenus();
        prep.PreMatchSubMenu.DisableAllSubMenus();
    };
    auto shell = [&](const char* name) { Show(engine.scenes().Find("ShellCanvas/" + std::string(name))); };
    if (s == "init" || s == "press-key") {
        menus.EnableMenu(g.InitMainMenu()->ID);
        g.InitMainMenu()->DisableAll();
        if (s == "init") g.InitMainMenu()->EnableLoadSubMenu();
        else g.InitMainMenu()->EnableWaitForContinueInstructionSubMenu();
    } else if (s == "home") {
        menus.EnableMenu(g.HomeMainMenu()->ID);
    } else if (s == "settings") {
        menus.EnableMenu(g.SettingsMainMenu()->ID);
        g.SettingsMainMenu()->BtnHalfLengthFiveMins->SetIsOn(true);
        g.SettingsMainMenu()->BtnDifficultyNormal->SetIsOn(true);
        g.SettingsMainMenu()->ToggleSounds->SetIsOn(true);
        utility(true, false, "Settings");
        menus.EnableMenu(g.UtilityMainMenu()->ID);
    } else if (s == "trophy") {
        menus.EnableMenu(g.HomeMainMenu()->ID);
        menus.EnableMenu(g.TrophyPanel()->ID);
    } else if (s == "exit") {
        menus.EnableMenu(g.HomeMainMenu()->ID);
        menus.EnableMenu(g.ExitMainMenu()->ID);
    } else if (s == "select-teams" || s == "select-kits") {
        prepare();
        const bool teams = s == "select-teams";
        SelectTeamsSubMenu& sub = teams ? prep.SelectTeamSubMenu : prep.SelectKitsSubMenu;
        if (teams) {
            FillTeamPanel(sub.UserControlledTeamInfo, user, data);
            FillTeamPanel(sub.CpuControlledTeamInfo, cpu, data);
        } else {
            FillKitPanel(sub.UserControlledTeamInfo, user, 0);
            FillKitPanel(sub.CpuControlledTeamInfo, cpu, 1);
        }
        Show(sub.Root());
        utility(true, true, teams ? "Select Teams" : "Select Kits");
        menus.EnableMenu(g.UtilityMainMenu()->ID);
        shell("CharactersMenu");
        shell("NextImage");
    } else if (s == "pre-match" || s == "match-settings" || s == "team-management") {
        prepare();
        Show(prep.PreMatchSubMenu.Root());
        PreMatchSubMenu& pre = prep.PreMatchSubMenu;
        if (s == "pre-match") {
            pre.PreMatchMatchInfoSubMenu.Init("5", "Normal", cpu, user);
            Show(pre.PreMatchMatchInfoSubMenu.Root());
            utility(true, true, "Pre-Match");
        } else if (s == "match-settings") {
            auto& m = pre.PreMatchMatchSettingsSubMenu;
            m.HalfLengthSettings.BtnSecond->SetIsOn(true);
            m.DifficultySettings.BtnSecond->SetIsOn(true);
            m.ToggleIsRadarOn->SetIsOn(true);
            Show(m.Root());
            utility(true, false, "Match Settings");
        } else {
            auto& tm = pre.PreMatchTeamManagementSubMenu;
            const auto& formations = FormationManager::Instance()->Formations();
            for (TeamManagementWidget* w : {&tm.CpuTeamManagementWidget, &tm.UserTeamManagementWidget}) {
                w->DisableChildren();
                w->Init(w == &tm.CpuTeamManagementWidget ? cpu : user, formations, {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
            }
            Show(tm.UserTeamManagementWidget.SquadRoot);
            tm.UserTeamManagementWidget.TglSquad->SetIsOn(true);
            Show(tm.CpuTeamManagementWidget.FormationRoot);
            tm.CpuTeamManagementWidget.TglFormation->SetIsOn(true);
            if (o.pickRows > 0) {
                auto* root = tm.UserTeamManagementWidget.SquadManagementWidget.FirstElevenRoot;
                int n = 0;
                for (engine::Transform* t : root->transform().children())
                    if (auto* row = t->gameObject().GetComponent<PlayerItem002>(); row && n < o.pickRows && !row->gameObject().IsDestroyed()) {
                        Show(row->CheckMark);
                        if (++n == 2) Show(&tm.UserTeamManagementWidget.SquadManagementWidget.SwapButton->gameObject());
                    }
            }
            Show(tm.Root());
            utility(true, false, "Team Management");
        }
        menus.EnableMenu(g.UtilityMainMenu()->ID);
        shell("PlayImage");
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        if (a == "--screen" && v) o.screen = argv[++i];
        else if (a == "--out" && v) o.out = argv[++i];
        else if (a == "--picks" && v) o.pickRows = std::atoi(argv[++i]);
        else if (a == "--size" && v) {
            if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2) return Usage();
        } else return Usage();
    }
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    try {
        engine::Engine engine;
        engine::WindowSettings ws;
        ws.width = o.width;
        ws.height = o.height;
        ws.hidden = true;
        ws.vsync = false;
        auto& window = engine.EmplaceModule<engine::Window>(ws);
        auto& ui = engine.EmplaceModule<engine::UISystem>();
        ui.AttachTo(window);
        if (!ui.HasSprite("PreviewCharacterPlayer")) {
            const engine::Picture stand = Silhouette();
            ui.AddSprite("PreviewCharacterPlayer", stand);
            ui.AddSprite("PreviewCharacterAI", stand);
        }
        RegisterGameComponents();
        const bool start = o.screen == "start";
        engine::RegisterSceneFile(engine.scenes(), "Scene",
                                  engine::AssetPath(start ? "scenes/StartScene.json" : "scenes/MenuScene.json"));
        engine.scenes().LoadScene("Scene");
        if (!start) {
            engine::Scene& s = *engine.scenes().GetActiveScene();
            auto& data = s.CreateGameObject("DataManager").AddComponent<DataManager>();
            data.LoadAuthoredContent();
            s.CreateGameObject("FormationManager").AddComponent<FormationManager>().LoadTemplates();
            GraphicsManager* g = GraphicsManager::Instance();
            if (!g || !ShowScreen(o, *g, engine, data)) return Usage();
        } else if (engine::GameObject* filler = engine.scenes().Find("StartCanvas/Loading/Bar/filler")) {
            filler->GetComponent<engine::Image>()->SetFillAmount(0.62f);
            engine.scenes().Find("StartCanvas/Loading/Counter")->GetComponent<engine::Text>()->SetText("62%");
        }
        engine.StepFrame(1.0f / 60.0f);
        bool written = false;
        window.RequestScreenshot(o.out, [&](bool ok) { written = ok; });
        window.DrawFrame();
        std::printf("%s: %s\n", o.out.c_str(), written ? "written" : "NOT written");
        return written ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "elevens_menu_preview: %s\n", e.what());
        return 1;
    }
}
