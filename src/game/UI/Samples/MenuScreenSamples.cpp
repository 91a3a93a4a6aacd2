/*
 * Puts one named screen on display, filled with sample content, using the real menus of the
 * running scene. ShowSampleScreen resolves the name, checks that the managers and menus exist,
 * hides everything and then shows and fills the one screen. The first team of the data is the
 * user's and the second the computer's throughout. Menus are enabled from back to front, because
 * each one enabled moves ahead of those before it. The menus are shared with the game, so texts,
 * toggles and button handlers set here stay until something else sets them.
 */
#include "game/UI/Samples/MenuScreenSamples.h"

#include <map>

#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidgets.h"
#include "game/Data/ScriptableTeam.h"
#include "game/Data/WinRecord.h"
#include "game/Entities/Formation.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/FormationManager.h"
#include "game/Managers/GraphicsManager.h"
#include "game/Shell/MyCharacterSystem.h"
#include "game/UI/ImageLookView.h"
#include "game/UI/MenuManager.h"
#include "game/UI/Menus/GameOnMainMenu.h"
#include "game/UI/Menus/MainMenus.h"
#include "game/UI/Menus/PrepareForMatchMainMenu.h"
#include "game/UI/Menus/UtilityMainMenu.h"
#include "game/Managers/MatchStatistics.h"
#include "game/UI/Widgets/ListRows.h"
#include "game/UI/Widgets/MatchStatisticsWidget.h"
#include "engine/ui/UIRectTransform.h"
#include "game/Utilities/EnumNames.h"

namespace {

void SetShown(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

void SetText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

// The shell's overlays: the preview characters and the continue button's two marks.
engine::GameObject* CharactersMenu() {
    // The overlay is the object that carries the character system. Without an instance the result
    // is null, which SetShown ignores, so callers pass it straight on.
    MyCharacterSystem* system = MyCharacterSystem::Instance();
    return system ? &system->gameObject() : nullptr;
}

// Gives null as soon as the title bar, its continue button or the named child is missing; SetShown
// then does nothing.
engine::GameObject* ContinueMark(const GraphicsManager& g, const char* name) {
    const UtilityMainMenu* utility = g.UtilityMainMenu();
    if (!utility || !utility->_btnContinue) return nullptr;
    engine::Transform* t = utility->_btnContinue->transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}

// The first authored tactic of the type gives the name. A type with no authored tactic falls back
// to the name of the enum value, so the panel still has a text.
std::string AttackName(const DataManager& data, AttackTypeEnum type) {
    for (const AttackTactic& a : data.AttackTactics())
        if (a.AttackType() == type) return a.Name();
    return std::string(EnumToString(type));
}

std::string DefenceName(const DataManager& data, DefenceTypeEnum type) {
    for (const DefendTactic& d : data.DefendTactics())
        if (d.DefendType() == type) return d.Name();
    return std::string(EnumToString(type));
}

void FillTeamPanel(SelectTeamsSubMenu::TeamInfo& panel, const ScriptableTeam& team, const DataManager& data) {
    ShowImageLook(panel.ImgTeamIcon, team.Icon());
    SetText(panel.TxtTeamName, team.Name());
    const FormationManager* formations = FormationManager::Instance();
    const Formation* f = formations ? formations->GetFormation(team.FormationType()) : nullptr;
    // When there is no formation manager or no such formation, the empty text replaces the name
    // left by the team shown before.
    SetText(panel.TxtTeamFormation, f ? f->FormationName() : "");
    SetText(panel.TxtTeamAttack, AttackName(data, team.AttackType()));
    SetText(panel.TxtTeamDefence, DefenceName(data, team.DefenceType()));
}

void FillKitPanel(SelectTeamsSubMenu::TeamInfo& panel, const ScriptableTeam& team, std::size_t kit) {
    // An index past the last kit leaves the panel as it was: for a team with one kit, index 1
    // changes neither picture nor name.
    if (kit >= team.Kits().size()) return;
    ShowImageLook(panel.ImgTeamIcon, team.Kits()[kit].ImgIcon());
    SetText(panel.TxtTeamName, team.Kits()[kit].Name());
}

// The kit numbers have to agree with the panels beside the characters. Kit selection passes 0 for
// the user and 1 for the computer, the same indices it gives FillKitPanel; team selection passes 0
// for both.
void DressCharacters(const ScriptableTeam& user, int userKit, const ScriptableTeam& cpu, int cpuKit) {
    MyCharacterSystem* system = MyCharacterSystem::Instance();
    if (!system) return;
    // The computer's team dresses the player-side character, the user's the AI-side one.
    system->SetCharacter(cpu.ShortName(), true);
    system->SetCharacter(user.ShortName(), false);
    system->SetKit(cpu.ShortName(), cpuKit, true);
    system->SetKit(user.ShortName(), userKit, false);
}

// Shows one page of a team management widget. The page is switched on last, after DisableChildren
// and Init, so neither can hide it again, and directly, so it doesn't depend on the tab having a
// handler. Without a formation manager the widget gets an empty list of formations.
void FillWidget(TeamManagementWidget& w, const ScriptableTeam& team, engine::GameObject* page, engine::Toggle* tab) {
    const FormationManager* formations = FormationManager::Instance();
    w.DisableChildren();
    w.Init(team, formations ? formations->Formations() : std::vector<Formation*>{}, {}, {}, {}, {}, {}, {}, {}, {}, {},
           {});
    if (tab) tab->SetIsOn(true);
    SetShown(page, true);
}

// Marks are added by count: 0 leaves the squad as it is, 1 marks the seventh starter, 2 or more
// also marks the second substitute and shows the swap button. The rows are looked up under the
// widget's roots, so FillWidget comes first. The check marks are switched directly, without going
// through a click on the row.
void Pick(TeamManagementWidget& w, int picks) {
    SquadManagementWidget& squad = w.SquadManagementWidget;
    // One starter and one substitute, as a player lining up a change would.
    const auto starters = rows::Rows(squad.FirstElevenRoot, squad._playerItemPrefab);
    const auto subs = rows::Rows(squad.SubstitutesRoot, squad._playerItemPrefab);
    // Index 6 needs at least seven rows; a shorter list is left without a mark.
    if (picks >= 1 && starters.size() > 6) SetShown(starters[6]->CheckMark, true);
    if (picks >= 2 && subs.size() > 1) {
        SetShown(subs[1]->CheckMark, true);
        if (squad.SwapButton) SetShown(&squad.SwapButton->gameObject(), true);
    }
}

// The full-time figures on a card of their own, as the half-time and match-over menus
// show them: made on first use beside the menus, hidden for every other screen.
constexpr const char* kStatisticsCard = "MatchStatisticsSample";

// Keeps the widget's references on the object that holds the figures. Finding this component again
// is how later calls know that the figures are already built and need only new numbers.
class StatisticsCardRecord : public engine::Component {
public:
    MatchStatisticsWidget Widget;
};

// The card is found by name beside the background menu, so no pointer to it is kept between calls.
// The background menu must exist; ShowSampleScreen checks that before it calls this.
engine::GameObject* StatisticsCard(const GraphicsManager& g) {
    engine::Transform* canvas = g.BackgroundMainMenu()->transform().parent();
    engine::Transform* card = canvas ? canvas->Find(kStatisticsCard) : nullptr;
    return card ? &card->gameObject() : nullptr;
}

// A plausible match: the home side a little on top.
void ShowSampleFigures(MatchStatisticsWidget& widget, const ScriptableTeam& home, const ScriptableTeam& away) {
    TeamMatchStatistics h, a;
    // The figures have to agree with each other: 312 and 268 seconds make 580, about 54% to 46%,
    // and neither shots on target nor completed passes may exceed their totals (41 of 48 passes is
    // about 85%, 30 of 39 about 77%).
    h.possessionSeconds = 312.0;
    a.possessionSeconds = 268.0;
    h.shots = 7, a.shots = 4;
    h.shotsOnTarget = 3, a.shotsOnTarget = 2;
    h.passes = 48, a.passes = 39;
    h.passesCompleted = 41, a.passesCompleted = 30;
    h.tackles = 61, a.tackles = 70;
    h.corners = 3, a.corners = 1;
    h.saves = 2, a.saves = 2;
    // Takes the red, green and blue of a kit and makes the colour opaque. A team without that kit
    // gets the default colour instead of a read past the end.
    auto colour = [](const ScriptableTeam& team, std::size_t kit) {
        if (kit >= team.Kits().size()) return engine::UIColor{};
        const ::Color& c = team.Kits()[kit].Color();
        return engine::UIColor{c.r, c.g, c.b, 1.0f};
    };
    // The first team is shown in its first kit's colour and the second team in its second kit's.
    widget.Show(h, a, {home.Name(), colour(home, 0)}, {away.Name(), colour(away, 1)});
}

// The figures in the place a match screen leaves for them (made there once).
void ShowSampleFiguresIn(engine::GameObject* place, const ScriptableTeam& left, const ScriptableTeam& right) {
    if (!place) return;
    // The record sits on the place itself. Building on each call would stack another set of
    // figures in the same spot.
    StatisticsCardRecord* record = place->GetComponent<StatisticsCardRecord>();
    if (!record) {
        record = &place->AddComponent<StatisticsCardRecord>();
        record->Widget = MatchStatisticsWidget::Build(*place);
    }
    // The left team takes the first set of figures, the one with more possession. Half time and
    // full time pass the computer's team as left, in the order of their score lines.
    ShowSampleFigures(record->Widget, left, right);
}

// Builds the card on first use and afterwards only refills it, so repeated calls create nothing.
// It hangs under the parent of the background menu; if there is no parent, nothing is shown.
void ShowStatisticsCard(const GraphicsManager& g, const ScriptableTeam& home, const ScriptableTeam& away) {
    engine::GameObject* card = StatisticsCard(g);
    if (!card) {
        engine::Transform* canvas = g.BackgroundMainMenu()->transform().parent();
        if (!canvas) return;
        engine::Scene& scene = canvas->gameObject().scene();
        // The card scrolls on a screen too short for it.
        engine::GameObject& view = scene.CreateGameObject(kStatisticsCard, canvas);
        view.AddComponent<engine::RectTransform>().Stretch();
        view.AddComponent<engine::ScrollRect>();
        card = &scene.CreateGameObject("Card", &view.transform());
        auto& cardRect = card->AddComponent<engine::RectTransform>();
        cardRect.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 10.0f}, {620.0f, 500.0f});
        // Upright, as narrow as the menus' column.
        cardRect.narrow =
            engine::RectTransform::Placement{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 10.0f}, {400.0f, 500.0f}};
        auto& face = card->AddComponent<engine::Image>();
        face.sprite = "panel";
        face.SetColor({0.04f, 0.08f, 0.18f, 0.92f});
        // The panel takes no pointer hits itself, so it doesn't catch those meant for the scroll
        // view around it.
        face.raycastTarget = false;
        engine::GameObject& title = scene.CreateGameObject("Title", &card->transform());
        auto& titleRect = title.AddComponent<engine::RectTransform>();
        titleRect.Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 18.0f}, {560.0f, 40.0f});
        titleRect.narrow =
            engine::RectTransform::Placement{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 18.0f}, {360.0f, 40.0f}};
        auto& heading = title.AddComponent<engine::Text>();
        heading.SetText("MATCH STATISTICS");
        heading.fontSize = 28.0f;
        heading.alignment = engine::TextAnchor::MiddleCenter;
        heading.SetColor({0.98f, 0.78f, 0.25f, 1.0f});
        engine::GameObject& place = scene.CreateGameObject("Figures", &card->transform());
        engine::RectTransform& rect = place.AddComponent<engine::RectTransform>();
        rect.Stretch();
        // The insets leave room for the heading, which ends 58 units down (18 + 40), while the
        // figures start at 70. Of the 620 by 500 card, 564 by 408 remain for them.
        rect.SetOffsets({28.0f, 70.0f}, {-28.0f, -22.0f});
        view.AddComponent<StatisticsCardRecord>().Widget = MatchStatisticsWidget::Build(place);
        // From here on `card` is the scroll view, not the inner panel. The view carries the record
        // and the name that StatisticsCard looks for, so the lookup below works for a new card and
        // for a found one alike.
        card = &view;
    }
    ShowSampleFigures(card->GetComponent<StatisticsCardRecord>()->Widget, home, away);
    // The backdrop was moved to the front when it was enabled for this screen; without this step a
    // reused card would be drawn behind it.
    card->transform().SetAsLastSibling();
    card->SetActive(true);
}

}  // namespace

// The names ShowSampleScreen accepts, built once and returned by reference. A name added here also
// needs a branch there: one without falls through to the last else and shows the team management
// page.
const std::vector<std::string>& SampleScreenNames() {
    static const std::vector<std::string> names = {"init",
                                                   "press-key",
                                                   "home",
                                                   "settings",
                                                   "trophy",
                                                   "exit",
                                                   "select-teams",
                                                   "select-kits",
                                                   "pre-match",
                                                   "match-settings",
                                                   "team-management",
                                                   "team-management-formation",
                                                   "team-management-tactics",
                                                   "loading",
                                                   "tap-to-start",
                                                   "match-play",
                                                   "pause",
                                                   "pause-team-management",
                                                   "half-time",
                                                   "half-time-team-management",
                                                   "normal-time-over",
                                                   "match-over",
                                                   "match-statistics"};
    return names;
}

// Accepts a menu's name or a screen's own name, matched exactly, and gives "" for anything else. A
// menu that holds several screens stands for one of them: "GameOnMainMenu" gives "match-play".
// Similar names lead to different places: "TeamManagementMenu" is the one in the pause,
// "PreMatchTeamManagementSubMenu" the one before the match.
std::string SampleScreenFor(const std::string& menuOrScreen) {
    static const std::map<std::string, std::string> menus = {
        {"InitMainMenu", "press-key"},
        {"BackgroundMainMenu", "init"},
        {"HomeMainMenu", "home"},
        {"SettingsMainMenu", "settings"},
        {"TrophyPanelMenu", "trophy"},
        {"ExitMainMenu", "exit"},
        {"UtilityMainMenu", "settings"},
        {"PrepareForMatchMainMenu", "select-teams"},
        {"SelectTeamSubMenu", "select-teams"},
        {"SelectKitsSubMenu", "select-kits"},
        {"PreMatchSubMenu", "pre-match"},
        {"PreMatchMatchInfoSubMenu", "pre-match"},
        {"PreMatchMatchSettingsSubMenu", "match-settings"},
        {"PreMatchTeamManagementSubMenu", "team-management"},
        {"TeamManagementWidget", "team-management"},
        {"GameOnMainMenu", "match-play"},
        {"InitMenu", "loading"},
        {"LoadMenu", "loading"},
        {"WaitForContinueInstructionMenu", "tap-to-start"},
        {"MatchInPlayMainMenu", "match-play"},
        {"MatchPlayMenu", "match-play"},
        {"InfoMenu", "match-play"},
        {"MatchOverMenu", "match-over"},
        {"NormalTimeOverMenu", "normal-time-over"},
        {"MatchPausedMenu", "pause"},
        {"MatchPausedInfoMenu", "pause"},
        {"TeamManagementMenu", "pause-team-management"},
        {"HalfTimeMainMenu", "half-time"},
        {"HalfTimeInfoMenu", "half-time"},
        {"HalfTimeTeamManagementMenu", "half-time-team-management"},
        {"MatchStatisticsWidget", "match-statistics"},
    };
    if (auto it = menus.find(menuOrScreen); it != menus.end()) return it->second;
    for (const std::string& n : SampleScreenNames())
        if (n == menuOrScreen) return n;
    return "";
}

// A false from the two checks at the top leaves the display as it was. The match, pause and
// half-time screens can also return false further down, when there is no GameOnMainMenu, and by
// then the other menus are already hidden.
bool ShowSampleScreen(const std::string& screen, const SampleScreenOptions& options) {
    GraphicsManager* g = GraphicsManager::Instance();
    DataManager* data = DataManager::Instance();
    const std::string s = SampleScreenFor(screen);
    // Two teams are the minimum, because entries 0 and 1 are both read below.
    if (s.empty() || !g || !g->MenuManager() || !data || data->Teams().size() < 2) return false;
    MenuManager& menus = *g->MenuManager();
    PrepareForMatchMainMenu* prep = g->PrepareForMatchMainMenu();
    UtilityMainMenu* utility = g->UtilityMainMenu();
    // Testing these menus together lets the branches below use them without further checks.
    // GameOnMainMenu is left out because only some screens need it; the gameOn helper tests it for
    // those.
    if (!prep || !utility || !g->BackgroundMainMenu() || !g->InitMainMenu() || !g->HomeMainMenu() ||
        !g->SettingsMainMenu() || !g->TrophyPanel() || !g->ExitMainMenu())
        return false;

    menus.DisableAllMenus();
    // DisableAllMenus reaches registered menus only. The card is not one of them, and the marks on
    // the continue button keep their own flags, so what an earlier screen switched on would linger
    // without these calls.
    SetShown(StatisticsCard(*g), false);
    SetShown(CharactersMenu(), false);
    SetShown(ContinueMark(*g, "NextImage"), false);
    SetShown(ContinueMark(*g, "PlayImage"), false);
    // The backdrop goes first so that every menu enabled later is drawn in front of it.
    menus.EnableMenu(g->BackgroundMainMenu()->ID);

    const ScriptableTeam& user = *data->Teams()[0];
    const ScriptableTeam& cpu = *data->Teams()[1];
    // Called after the screen's own menu is enabled, which keeps the bar in front of it. The
    // handlers are lambdas that do nothing, since calling an empty std::function would throw when
    // a button is pressed.
    auto titleBar = [&](bool back, bool next, const std::string& heading) {
        utility->Init(
            back, next, heading, [] {}, [] {});
        menus.EnableMenu(utility->ID);
    };
    // Brings up the match menu with its four parts hidden; the caller then shows one part and one
    // child of it. Null tells the caller to give up.
    auto gameOn = [&]() -> GameOnMainMenu* {
        GameOnMainMenu* menu = g->GameOnMainMenu();
        if (!menu) return nullptr;
        menus.EnableMenu(menu->ID);
        menu->DisableChildren();
        return menu;
    };
    // Clears two levels, because a pre-match page left on by an earlier call would come back
    // together with its parent.
    auto prepare = [&] {
        menus.EnableMenu(prep->ID);
        prep->DisableAllSubMenus();
        prep->PreMatchSubMenu.DisableAllSubMenus();
    };

    if (s == "init" || s == "press-key") {
        InitMainMenu& init = *g->InitMainMenu();
        menus.EnableMenu(init.ID);
        init.DisableAll();
        if (s == "init")
            init.EnableLoadSubMenu();
        else
            init.EnableWaitForContinueInstructionSubMenu();
    } else if (s == "loading" || s == "tap-to-start") {
        GameOnMainMenu* menu = gameOn();
        if (!menu) return false;
        InitMenu& init = menu->InitMenu;
        SetShown(init.Root(), true);
        init.DisableChildren();
        if (s == "loading") {
            // The match-up panel takes the home side first, so the user's team stands on the left
            // here, while the score lines below start with the computer's team as the away side.
            init.LoadMenu.MatchUp.Fill(user, cpu);
            init.LoadMenu.SetProgress(0.6f);
            SetShown(init.LoadMenu.Root(), true);
        } else {
            init.WaitForContinueInstructionMenu.MatchUp.Fill(user, cpu);
            SetShown(init.WaitForContinueInstructionMenu.Root(), true);
        }
    } else if (s == "match-play" || s == "normal-time-over" || s == "match-over") {
        // Over the match itself: no backdrop.
        menus.DisableMenu(g->BackgroundMainMenu()->ID);
        GameOnMainMenu* menu = gameOn();
        if (!menu) return false;
        MatchInPlayMainMenu& play = menu->MatchInPlayMainMenu;
        SetShown(play.Root(), true);
        play.DisableChildren();
        if (s == "match-play") {
            // The computer's team is away with 1 and the user's is home with 2, so the line reads
            // "1-2" between the short names and the clock "2nd 67:05".
            play.MatchPlayMenu.Init(true, 1, 2, cpu.ShortName(), user.ShortName(), FormatMatchTime(2, 67, 5));
            SetShown(play.MatchPlayMenu.Root(), true);
            SetText(play.InfoMenu.TxtInfo, "Goal");
            SetShown(play.InfoMenu.Root(), true);
        } else if (s == "normal-time-over") {
            SetText(play.NormalTimeOverMenu.TxtInfo, FormatScoreLine(cpu.Name(), 1, 1, user.Name()));
            SetShown(play.NormalTimeOverMenu.Root(), true);
        } else {
            SetText(play.MatchOverMenu.TextInfo, "You Won");
            // The user's goals are the second number, so "You Won" needs that one to be the
            // larger.
            SetText(play.MatchOverMenu.TxtScores, FormatScoreLine(cpu.Name(), 1, 2, user.Name()));
            ShowSampleFiguresIn(play.MatchOverMenu.StatisticsRoot, cpu, user);
            SetShown(play.MatchOverMenu.Root(), true);
        }
    } else if (s == "pause" || s == "pause-team-management" || s == "half-time" || s == "half-time-team-management") {
        menus.DisableMenu(g->BackgroundMainMenu()->ID);
        GameOnMainMenu* menu = gameOn();
        if (!menu) return false;
        const bool pause = s == "pause" || s == "pause-team-management";
        // The cast gives both arms of the conditional a common type; the pause and half-time menus
        // are unrelated classes apart from their base.
        BSubMenu& part = pause ? static_cast<BSubMenu&>(menu->MatchPausedMenu) : menu->HalfTimeMainMenu;
        SetShown(part.Root(), true);
        menu->MatchPausedMenu.DisableChildren();
        menu->HalfTimeMainMenu.DisableChildren();
        // Both menus embed the same kind of team management part, so the last branch below can
        // fill either through this reference.
        PreMatchTeamManagementSubMenu& tm =
            pause ? menu->MatchPausedMenu.TeamManagementMenu : menu->HalfTimeMainMenu.HalfTimeTeamManagementMenu;
        if (s == "pause") {
            SetText(menu->MatchPausedMenu.MatchPausedInfoMenu.TxtInfo,
                    FormatScoreLine(cpu.ShortName(), 1, 2, user.ShortName()));
            SetShown(menu->MatchPausedMenu.MatchPausedInfoMenu.Root(), true);
        } else if (s == "half-time") {
            SetText(menu->HalfTimeMainMenu.HalfTimeInfoMenu.TxtInfo, FormatScoreLine(cpu.Name(), 0, 1, user.Name()));
            ShowSampleFiguresIn(menu->HalfTimeMainMenu.HalfTimeInfoMenu.StatisticsRoot, cpu, user);
            SetShown(menu->HalfTimeMainMenu.HalfTimeInfoMenu.Root(), true);
        } else {
            FillWidget(tm.CpuTeamManagementWidget, cpu, tm.CpuTeamManagementWidget.SquadRoot,
                       tm.CpuTeamManagementWidget.TglSquad);
            FillWidget(tm.UserTeamManagementWidget, user, tm.UserTeamManagementWidget.SquadRoot,
                       tm.UserTeamManagementWidget.TglSquad);
            // Only the user's squad gets marks, and only after it has been filled.
            Pick(tm.UserTeamManagementWidget, options.picks);
            SetShown(tm.Root(), true);
            titleBar(true, false, "Team Management");
        }
    } else if (s == "home") {
        menus.EnableMenu(g->HomeMainMenu()->ID);
    } else if (s == "settings") {
        SettingsMainMenu& m = *g->SettingsMainMenu();
        for (engine::Toggle* t : {m.BtnHalfLengthFiveMins, m.BtnDifficultyNormal, m.ToggleSounds, m.ToggleRadar})
            if (t) t->SetIsOn(true);
        if (m.SliderMusicVolume) m.SliderMusicVolume->SetValue(0.8f);
        if (m.SliderSoundVolume) m.SliderSoundVolume->SetValue(0.6f);
        menus.EnableMenu(m.ID);
        titleBar(true, false, "Settings");
    } else if (s == "trophy") {
        // A local record, so the player's own figures are not touched. The six results hold three
        // wins, two draws and one defeat, with 12 goals for and 6 against; the widest win is the
        // 4-1.
        WinRecord record;
        for (auto [goalsFor, goalsAgainst] : {std::pair{3, 1}, {0, 0}, {2, 2}, {1, 2}, {4, 1}, {2, 0}})
            record.Add(goalsFor, goalsAgainst, cpu.ShortName());
        g->TrophyPanel()->ShowRecord(record);
        menus.EnableMenu(g->TrophyPanel()->ID);
    } else if (s == "exit") {
        menus.EnableMenu(g->ExitMainMenu()->ID);
    } else if (s == "match-statistics") {
        // This screen has no menu of its own: the card stands over the backdrop, with the user's
        // team as the home side.
        ShowStatisticsCard(*g, user, cpu);
    } else if (s == "select-teams" || s == "select-kits") {
        prepare();
        const bool teams = s == "select-teams";
        // Team and kit selection are two instances of one layout, so the steps after filling the
        // panels are shared.
        SelectTeamsSubMenu& sub = teams ? prep->SelectTeamSubMenu : prep->SelectKitsSubMenu;
        if (teams) {
            FillTeamPanel(sub.UserControlledTeamInfo, user, *data);
            FillTeamPanel(sub.CpuControlledTeamInfo, cpu, *data);
        } else {
            FillKitPanel(sub.UserControlledTeamInfo, user, 0);
            FillKitPanel(sub.CpuControlledTeamInfo, cpu, 1);
        }
        SetShown(sub.Root(), true);
        titleBar(true, true, teams ? "Select Teams" : "Select Kits");
        DressCharacters(user, 0, cpu, teams ? 0 : 1);
        SetShown(CharactersMenu(), true);
        SetShown(ContinueMark(*g, "NextImage"), true);
    } else {
        prepare();
        PreMatchSubMenu& pre = prep->PreMatchSubMenu;
        SetShown(pre.Root(), true);
        if (s == "pre-match") {
            // The length is passed as a bare number because the menu adds the unit: "5" shows as
            // "5mins".
            pre.PreMatchMatchInfoSubMenu.Init("5", "Normal", cpu, user);
            SetShown(pre.PreMatchMatchInfoSubMenu.Root(), true);
            titleBar(true, true, "Pre-Match");
        } else if (s == "match-settings") {
            PreMatchMatchSettingsSubMenu& m = pre.PreMatchMatchSettingsSubMenu;
            for (engine::Toggle* t :
                 {m.HalfLengthSettings.BtnSecond, m.DifficultySettings.BtnSecond, m.ToggleIsRadarOn})
                if (t) t->SetIsOn(true);
            SetShown(m.Root(), true);
            titleBar(true, false, "Match Settings");
        } else {
            PreMatchTeamManagementSubMenu& tm = pre.PreMatchTeamManagementSubMenu;
            TeamManagementWidget& mine = tm.UserTeamManagementWidget;
            TeamManagementWidget& theirs = tm.CpuTeamManagementWidget;
            // The computer's side stays on its squad page in all three variants; the screen's name
            // changes only the user's page.
            FillWidget(theirs, cpu, theirs.SquadRoot, theirs.TglSquad);
            if (s == "team-management-formation")
                FillWidget(mine, user, mine.FormationRoot, mine.TglFormation);
            else if (s == "team-management-tactics")
                FillWidget(mine, user, mine.TacticsRoot, mine.TglTactics);
            else
                FillWidget(mine, user, mine.SquadRoot, mine.TglSquad);
            // The marks are on the squad rows, so with the formation or tactics page open they are
            // set but not in view.
            Pick(mine, options.picks);
            SetShown(tm.Root(), true);
            titleBar(true, false, "Team Management");
        }
        // Set for each page of this group but seen only on the pre-match page: the mark is a child
        // of the continue button, which the title bar hides on the others.
        SetShown(ContinueMark(*g, "PlayImage"), true);
    }
    return true;
}
