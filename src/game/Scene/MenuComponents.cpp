/*
 * Gives the scene loader a reader for the menu records, the list-row templates and the graphics
 * manager. Each registration pairs a component name with a function that walks the authored JSON
 * and the C++ record side by side, opening a nested object for each sub-menu and writing straight
 * into the record's members. The small helpers at the top decide what counts as a content error,
 * and the larger readers are built out of them. The key strings are a contract with the scene
 * files: renaming a C++ member changes nothing there, but changing a key means changing the scenes
 * as well.
 */
#include "game/Scene/MenuComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIWidgets.h"
#include "game/Managers/GraphicsManager.h"
#include "game/UI/Menus/GameOnMainMenu.h"
#include "game/UI/Menus/MainMenus.h"
#include "game/UI/Menus/PrepareForMatchMainMenu.h"
#include "game/UI/Menus/UtilityMainMenu.h"
#include "game/UI/Widgets/Radar.h"
#include "game/UI/Widgets/TeamManagementWidget.h"

using engine::Button;
using engine::FieldReader;
using engine::Image;
using engine::Slider;
using engine::Text;
using engine::Toggle;

namespace {

// Every control of a menu is authored: a missing one is a content error, found at load.
constexpr engine::FieldUse Req = engine::FieldUse::Required;

// A control (or root) every menu of its kind has. Missing, null or naming no object, it
// fails the load at its JSON pointer, so the states attach their handlers and fill their
// texts without looking first.
void ControlObject(FieldReader& r, std::string_view name, engine::GameObject*& out) {
    // Req deals with a key that is absent; the test after it deals with a key that is present but
    // leaves the pointer null. `out` refers to the record's own member, so nothing has to be
    // copied back.
    r.RefObject(name, out, Req);
    if (!out) r.Fail(name, "names no object, and every menu of this kind has one");
}

// Makes the same two checks for a component of type T instead of a bare object. T is written out
// at each call and has to match the member exactly, because `out` is a reference to a T*:
// Control<Button> on a Text* member does not compile.
template <class T>
void Control(FieldReader& r, std::string_view name, T*& out) {
    r.Ref<T>(name, out, Req);
    if (!out) r.Fail(name, "names no object, and every menu of this kind has one");
}

// The menu readers call this before reading their own controls. The ID is required, so a menu
// record without one is a content error.
void ReadBMenu(FieldReader& r, BMenu& menu) { r.Int("ID", menu.ID, Req); }

// {"_root": "path"} and then the sub-menu's own fields.
void ReadSubMenu(FieldReader& r, std::string_view name, BSubMenu& sub,
                 const std::function<void(FieldReader&)>& more = {}) {
    // The reader captures `sub` and `more` by reference, and `more` is usually a temporary made
    // from the caller's lambda, so this relies on r.Object running the reader before it returns.
    // Do not keep the reader for later.
    r.Object(
        name,
        [&sub, &more](FieldReader& s) {
            ControlObject(s, "_root", sub._root);
            // `more` is empty for a sub-menu that has nothing but its root, such as the two of
            // InitMainMenu. Calling an empty std::function would throw, hence the test.
            if (more) more(s);
        },
        Req);
}

// Reads one team's panel. Four of these are read for PrepareForMatchMainMenu: the cpu and the user
// team, on the team screen and again on the kit screen.
void ReadSelectTeamsInfo(FieldReader& r, std::string_view name, SelectTeamsSubMenu::TeamInfo& info) {
    r.Object(
        name,
        [&info](FieldReader& t) {
            Control<Button>(t, "BtnSelectNextTeam", info.BtnSelectNextTeam);
            Control<Button>(t, "BtnSelectPrevTeam", info.BtnSelectPrevTeam);
            Control<Image>(t, "ImgTeamIcon", info.ImgTeamIcon);
            Control<Text>(t, "TxtTeamName", info.TxtTeamName);
            // The kit screen's panels have no formation or tactics lines.
            t.Ref<Text>("TxtTeamFormation", info.TxtTeamFormation);
            t.Ref<Text>("TxtTeamAttack", info.TxtTeamAttack);
            t.Ref<Text>("TxtTeamDefence", info.TxtTeamDefence);
        },
        Req);
}

// Serves both `SelectTeamSubMenu` and `SelectKitsSubMenu`, so a control made required here or in
// ReadSelectTeamsInfo has to be authored on both screens. That is why the formation and tactics
// lines are read with a plain Ref.
void ReadSelectTeams(FieldReader& r, std::string_view name, SelectTeamsSubMenu& menu) {
    ReadSubMenu(r, name, menu, [&menu](FieldReader& s) {
        ReadSelectTeamsInfo(s, "CpuControlledTeamInfo", menu.CpuControlledTeamInfo);
        ReadSelectTeamsInfo(s, "UserControlledTeamInfo", menu.UserControlledTeamInfo);
    });
}

void ReadPreMatchTeamInfo(FieldReader& r, std::string_view name, PreMatchMatchInfoSubMenu::TeamInfo& info) {
    r.Object(
        name,
        [&info](FieldReader& t) {
            Control<Image>(t, "_icon", info._icon);
            Control<Text>(t, "_teamName", info._teamName);
            ControlObject(t, "_playerItemsRoot", info._playerItemsRoot);
            // This refers to the row's PlayerItem001 component, not to its object, so the path
            // must lead to an object that carries one. The row's own texts are read by the reader
            // in RegisterRowTemplates.
            Control<PlayerItem001>(t, "_playerItemPrefab", info._playerItemPrefab);
        },
        Req);
}

// Reads three toggles for one setting, told apart by position alone. Difficulty and half length
// share this reader; which value each position means is not settled here.
void ReadSettingsInfo(FieldReader& r, std::string_view name, PreMatchMatchSettingsSubMenu::SettingsInfo& info) {
    r.Object(
        name,
        [&info](FieldReader& t) {
            Control<Toggle>(t, "BtnFirst", info.BtnFirst);
            Control<Toggle>(t, "BtnSecond", info.BtnSecond);
            Control<Toggle>(t, "BtnThird", info.BtnThird);
        },
        Req);
}

// Reads one tactic line: two buttons to step through the choices and the text for the current one.
// The attack and defence settings each have a set of their own.
void ReadTacticSetting(FieldReader& r, std::string_view name, TacticSetting& s) {
    r.Object(
        name,
        [&s](FieldReader& t) {
            Control<Button>(t, "BtnPrevButton", s.BtnPrevButton);
            Control<Button>(t, "BtnNextButton", s.BtnNextButton);
            Control<Text>(t, "TextCurrTactic", s.TextCurrTactic);
        },
        Req);
}

// Reads one team's formation, squad and tactics pages: a toggle and a root for each page, then a
// nested object with the page's own controls. The cpu and the user team have one widget each in
// the pre-match, pause and half-time menus, so a control added here as required has to be authored
// 2 x 3 = 6 times.
void ReadTeamManagementWidget(FieldReader& r, std::string_view name, TeamManagementWidget& w) {
    r.Object(
        name,
        [&w](FieldReader& t) {
            Control<Toggle>(t, "TglFormation", w.TglFormation);
            Control<Toggle>(t, "TglSquad", w.TglSquad);
            Control<Toggle>(t, "TglTactics", w.TglTactics);
            Control<Text>(t, "_teamName", w._teamName);
            ControlObject(t, "FormationRoot", w.FormationRoot);
            ControlObject(t, "SquadRoot", w.SquadRoot);
            ControlObject(t, "TacticsRoot", w.TacticsRoot);
            // The nested readers capture a reference into `w`, not a copy. Capturing by value
            // would fill a temporary and leave the widget's pointers untouched.
            t.Object(
                "FormationManagementWidget",
                [&f = w.FormationManagementWidget](FieldReader& s) {
                    Control<FormationItem001>(s, "_formationItemPrefab", f._formationItemPrefab);
                    Control<Image>(s, "_currFormationIcon", f._currFormationIcon);
                    Control<Text>(s, "_currFormationNameText", f._currFormationNameText);
                    Control<engine::ToggleGroup>(s, "_formationItemsToggleGroup", f._formationItemsToggleGroup);
                    ControlObject(s, "_formationsRoot", f._formationsRoot);
                },
                Req);
            t.Object(
                "SquadManagementWidget",
                [&q = w.SquadManagementWidget](FieldReader& s) {
                    Control<PlayerItem002>(s, "_playerItemPrefab", q._playerItemPrefab);
                    Control<Button>(s, "SwapButton", q.SwapButton);
                    ControlObject(s, "FirstElevenRoot", q.FirstElevenRoot);
                    ControlObject(s, "SubstitutesRoot", q.SubstitutesRoot);
                },
                Req);
            t.Object(
                "_tacticsManagementWidget",
                [&m = w._tacticsManagementWidget](FieldReader& s) {
                    // Each setting is an object one level further down, so a full key path within
                    // the widget is `_tacticsManagementWidget/_attackTacticSetting/BtnPrevButton`.
                    ReadTacticSetting(s, "_attackTacticSetting", m._attackTacticSetting);
                    ReadTacticSetting(s, "_defenceTacticSetting", m._defenceTacticSetting);
                },
                Req);
        },
        Req);
}

// Reads the three pages of the pre-match screen: match information, settings and team management.
// Each has its own `_root`, as does the PreMatchSubMenu object around them.
void ReadPreMatch(FieldReader& r, PreMatchSubMenu& pre) {
    ReadSubMenu(r, "PreMatchSubMenu", pre, [&pre](FieldReader& s) {
        // Each level gets its own reader: `s` for PreMatchSubMenu, then `i`, `m` or `t` for the
        // page inside it. Reading a page's field through `s` would look for the key one level too
        // high.
        ReadSubMenu(s, "PreMatchMatchInfoSubMenu", pre.PreMatchMatchInfoSubMenu, [&pre](FieldReader& i) {
            auto& info = pre.PreMatchMatchInfoSubMenu;
            Control<Button>(i, "BtnMatchSettings", info.BtnMatchSettings);
            Control<Button>(i, "BtnTeamManagement", info.BtnTeamManagement);
            Control<Text>(i, "_txtHalfLength", info._txtHalfLength);
            Control<Text>(i, "_txtMatchDifficulty", info._txtMatchDifficulty);
            ReadPreMatchTeamInfo(i, "_cpuTeamInfo", info._cpuTeamInfo);
            ReadPreMatchTeamInfo(i, "_userTeamInfo", info._userTeamInfo);
        });
        ReadSubMenu(s, "PreMatchMatchSettingsSubMenu", pre.PreMatchMatchSettingsSubMenu, [&pre](FieldReader& m) {
            auto& settings = pre.PreMatchMatchSettingsSubMenu;
            Control<Toggle>(m, "ToggleIsRadarOn", settings.ToggleIsRadarOn);
            ReadSettingsInfo(m, "DifficultySettings", settings.DifficultySettings);
            ReadSettingsInfo(m, "HalfLengthSettings", settings.HalfLengthSettings);
        });
        // These are the same two widgets that ReadTeamManagementMenu reads, written out in place.
        // A change to the sub-menu's fields has to be made in both.
        ReadSubMenu(s, "PreMatchTeamManagementSubMenu", pre.PreMatchTeamManagementSubMenu, [&pre](FieldReader& t) {
            auto& tm = pre.PreMatchTeamManagementSubMenu;
            ReadTeamManagementWidget(t, "CpuTeamManagementWidget", tm.CpuTeamManagementWidget);
            ReadTeamManagementWidget(t, "UserTeamManagementWidget", tm.UserTeamManagementWidget);
        });
    });
}

// The pause and half-time menus hold the same sub-menu type as the pre-match screen but under
// different keys, so the key is passed in.
void ReadTeamManagementMenu(FieldReader& r, std::string_view name, PreMatchTeamManagementSubMenu& tm) {
    ReadSubMenu(r, name, tm, [&tm](FieldReader& t) {
        ReadTeamManagementWidget(t, "CpuTeamManagementWidget", tm.CpuTeamManagementWidget);
        ReadTeamManagementWidget(t, "UserTeamManagementWidget", tm.UserTeamManagementWidget);
    });
}

// Reads the two teams' icons and names. The key is fixed as `MatchUp`, while the loading and the
// waiting sub-menu each have a panel of their own, so the same controls are authored in both
// places.
void ReadMatchUp(FieldReader& r, MatchUpPanel& panel) {
    r.Object(
        "MatchUp",
        [&panel](FieldReader& m) {
            Control<Image>(m, "ImgHomeIcon", panel.ImgHomeIcon);
            Control<Text>(m, "TxtHomeName", panel.TxtHomeName);
            Control<Image>(m, "ImgAwayIcon", panel.ImgAwayIcon);
            Control<Text>(m, "TxtAwayName", panel.TxtAwayName);
        },
        Req);
}

// Reads the sub-menus shown around loading inside GameOnMainMenu. They are apart from the
// InitMainMenu component, whose similar sub-menus have only roots.
void ReadGameOnInit(FieldReader& r, InitMenu& init) {
    ReadSubMenu(r, "InitMenu", init, [&init](FieldReader& i) {
        ReadSubMenu(i, "LoadMenu", init.LoadMenu, [&init](FieldReader& l) {
            ReadMatchUp(l, init.LoadMenu.MatchUp);
            Control<Image>(l, "ImgProgress", init.LoadMenu.ImgProgress);
        });
        ReadSubMenu(i, "WaitForContinueInstructionMenu", init.WaitForContinueInstructionMenu,
                    [&init](FieldReader& w) { ReadMatchUp(w, init.WaitForContinueInstructionMenu.MatchUp); });
    });
}

// Reads the four sub-menus of a running match. Keys are looked up within their own object, so
// `TxtScores`, `BtnRestart` and `TxtInfo` can appear in more than one sub-menu without clashing.
void ReadMatchInPlay(FieldReader& r, MatchInPlayMainMenu& play) {
    ReadSubMenu(r, "MatchInPlayMainMenu", play, [&play](FieldReader& p) {
        ReadSubMenu(p, "InfoMenu", play.InfoMenu,
                    [&play](FieldReader& i) { Control<Text>(i, "TxtInfo", play.InfoMenu.TxtInfo); });
        ReadSubMenu(p, "MatchPlayMenu", play.MatchPlayMenu, [&play](FieldReader& m) {
            auto& menu = play.MatchPlayMenu;
            Control<Button>(m, "BtnPauseMatch", menu.BtnPauseMatch);
            Control<Text>(m, "TxtScores", menu.TxtScores);
            Control<Text>(m, "TxtTime", menu.TxtTime);
            // Only the object that holds the radar is referenced here. The Radar component has a
            // registration and fields of its own.
            ControlObject(m, "RadarRoot", menu.RadarRoot);
        });
        ReadSubMenu(p, "MatchOverMenu", play.MatchOverMenu, [&play](FieldReader& m) {
            auto& menu = play.MatchOverMenu;
            Control<Text>(m, "TextInfo", menu.TextInfo);
            Control<Button>(m, "BtnRestart", menu.BtnRestart);
            Control<Button>(m, "BtnQuit", menu.BtnQuit);
            Control<Text>(m, "TxtScores", menu.TxtScores);
            ControlObject(m, "StatisticsRoot", menu.StatisticsRoot);
        });
        ReadSubMenu(p, "NormalTimeOverMenu", play.NormalTimeOverMenu, [&play](FieldReader& m) {
            auto& menu = play.NormalTimeOverMenu;
            Control<Button>(m, "BtnContinueToNormalTime", menu.BtnContinueToNormalTime);
            Control<Button>(m, "BtnRestart", menu.BtnRestart);
            Control<Button>(m, "BtnQuit", menu.BtnQuit);
            Control<Text>(m, "TxtHeader", menu.TxtHeader);
            Control<Text>(m, "TxtInfo", menu.TxtInfo);
            Control<Text>(m, "TxtContinueBtn", menu.TxtContinueBtn);
        });
    });
}

// Reads the pause menu's information page and its team management page. Both are required, so a
// scene cannot offer the one without the other.
void ReadMatchPaused(FieldReader& r, MatchPausedMenu& paused) {
    ReadSubMenu(r, "MatchPausedMenu", paused, [&paused](FieldReader& p) {
        ReadSubMenu(p, "MatchPausedInfoMenu", paused.MatchPausedInfoMenu, [&paused](FieldReader& i) {
            auto& menu = paused.MatchPausedInfoMenu;
            Control<Text>(i, "TxtInfo", menu.TxtInfo);
            Control<Button>(i, "BtnResume", menu.BtnResume);
            Control<Button>(i, "BtnRestart", menu.BtnRestart);
            Control<Button>(i, "BtnQuit", menu.BtnQuit);
            Control<Button>(i, "BtnTeamManagement", menu.BtnTeamManagement);
        });
        ReadTeamManagementMenu(p, "TeamManagementMenu", paused.TeamManagementMenu);
    });
}

// Has the same shape as the pause menu, with a page of information and one of team management, but
// its keys differ: `HalfTimeTeamManagementMenu` here, `TeamManagementMenu` there.
void ReadHalfTime(FieldReader& r, HalfTimeMainMenu& half) {
    ReadSubMenu(r, "HalfTimeMainMenu", half, [&half](FieldReader& h) {
        ReadSubMenu(h, "HalfTimeInfoMenu", half.HalfTimeInfoMenu, [&half](FieldReader& i) {
            auto& menu = half.HalfTimeInfoMenu;
            Control<Text>(i, "TxtInfo", menu.TxtInfo);
            Control<Button>(i, "BtnContinueToSecondHalf", menu.BtnContinueToSecondHalf);
            Control<Button>(i, "BtnRestart", menu.BtnRestart);
            Control<Button>(i, "BtnTeamManagement", menu.BtnTeamManagement);
            ControlObject(i, "StatisticsRoot", menu.StatisticsRoot);
        });
        ReadTeamManagementMenu(h, "HalfTimeTeamManagementMenu", half.HalfTimeTeamManagementMenu);
    });
}

// Registers one component for each top-level menu. Sub-menus are plain members filled by their
// parent's reader, so they have no registration and cannot be placed on an object by themselves.
void RegisterMainMenus(engine::ComponentRegistry& registry) {
    registry.Register<BackgroundMainMenu>("BackgroundMainMenu",
                                          [](BackgroundMainMenu& m, FieldReader& r) { ReadBMenu(r, m); });
    registry.Register<InitMainMenu>("InitMainMenu", [](InitMainMenu& m, FieldReader& r) {
        ReadBMenu(r, m);
        ReadSubMenu(r, "LoadMenu", m.LoadMenu);
        // The key has no `Menu` at its end, unlike `WaitForContinueInstructionMenu` in
        // ReadGameOnInit. The two are not interchangeable.
        ReadSubMenu(r, "WaitForContinueInstruction", m.WaitForContinueInstruction);
    });
    registry.Register<HomeMainMenu>("HomeMainMenu", [](HomeMainMenu& m, FieldReader& r) {
        ReadBMenu(r, m);
        Control<Button>(r, "BtnExit", m.BtnExit);
        Control<Button>(r, "BtnKickOff", m.BtnKickOff);
        Control<Button>(r, "BtnKickOff2", m.BtnKickOff2);
        Control<Button>(r, "BtnSettings", m.BtnSettings);
        Control<Button>(r, "BtnTrophy", m.BtnTrophy);
    });
    registry.Register<SettingsMainMenu>("SettingsMainMenu", [](SettingsMainMenu& m, FieldReader& r) {
        ReadBMenu(r, m);
        Control<Slider>(r, "SliderMusicVolume", m.SliderMusicVolume);
        Control<Slider>(r, "SliderSoundVolume", m.SliderSoundVolume);
        // Despite the `Btn` in their names, the half-length and difficulty choices are toggles,
        // and the scene objects must carry a Toggle for these references to resolve.
        Control<Toggle>(r, "BtnHalfLengthFiveMins", m.BtnHalfLengthFiveMins);
        Control<Toggle>(r, "BtnHalfLengthFourMins", m.BtnHalfLengthFourMins);
        Control<Toggle>(r, "BtnHalfLengthThreeMins", m.BtnHalfLengthThreeMins);
        Control<Toggle>(r, "BtnDifficultyEasy", m.BtnDifficultyEasy);
        Control<Toggle>(r, "BtnDifficultyHard", m.BtnDifficultyHard);
        Control<Toggle>(r, "BtnDifficultyNormal", m.BtnDifficultyNormal);
        Control<Toggle>(r, "ToggleSounds", m.ToggleSounds);
        Control<Toggle>(r, "ToggleRadar", m.ToggleRadar);
    });
    registry.Register<TrophyPanelMenu>("TrophyPanelMenu", [](TrophyPanelMenu& m, FieldReader& r) {
        ReadBMenu(r, m);
        Control<Button>(r, "BtnCancelTrophy", m.BtnCancelTrophy);
        // The figures and the information text are read with a plain Ref, so a panel may leave
        // them out. Code that fills them has to check each pointer first; only the cancel button
        // is certain to be there.
        r.Ref<Text>("TxtPlayed", m.TxtPlayed);
        r.Ref<Text>("TxtWon", m.TxtWon);
        r.Ref<Text>("TxtDrawn", m.TxtDrawn);
        r.Ref<Text>("TxtLost", m.TxtLost);
        r.Ref<Text>("TxtGoalsFor", m.TxtGoalsFor);
        r.Ref<Text>("TxtGoalsAgainst", m.TxtGoalsAgainst);
        r.Ref<Text>("TxtBestWin", m.TxtBestWin);
        r.Ref<Text>("TxtInfo", m.TxtInfo);
    });
    registry.Register<ExitMainMenu>("ExitMainMenu", [](ExitMainMenu& m, FieldReader& r) {
        ReadBMenu(r, m);
        Control<Button>(r, "BtnCancelQuit", m.BtnCancelQuit);
        Control<Button>(r, "BtnConfirmQuit", m.BtnConfirmQuit);
    });
    registry.Register<UtilityMainMenu>("UtilityMainMenu", [](UtilityMainMenu& m, FieldReader& r) {
        ReadBMenu(r, m);
        Control<Button>(r, "_btnBack", m._btnBack);
        Control<Button>(r, "_btnContinue", m._btnContinue);
        Control<Text>(r, "_txtHeading", m._txtHeading);
    });
    registry.Register<PrepareForMatchMainMenu>("PrepareForMatchMainMenu",
                                               [](PrepareForMatchMainMenu& m, FieldReader& r) {
                                                   ReadBMenu(r, m);
                                                   // Both selection screens go through one reader and
                                                   // differ only in the key and the member they fill.
                                                   ReadSelectTeams(r, "SelectTeamSubMenu", m.SelectTeamSubMenu);
                                                   ReadSelectTeams(r, "SelectKitsSubMenu", m.SelectKitsSubMenu);
                                                   ReadPreMatch(r, m.PreMatchSubMenu);
                                               });
    registry.Register<GameOnMainMenu>("GameOnMainMenu", [](GameOnMainMenu& m, FieldReader& r) {
        ReadBMenu(r, m);
        // The four parts are nested objects of this one component, each under a key fixed inside
        // its reader. All four are required, so a missing part fails the load of the whole record.
        ReadGameOnInit(r, m.InitMenu);
        ReadMatchInPlay(r, m.MatchInPlayMainMenu);
        ReadMatchPaused(r, m.MatchPausedMenu);
        ReadHalfTime(r, m.HalfTimeMainMenu);
    });
}

// Registers the radar and the row components that the menus use as templates. The prefab
// references in the readers above name these types.
void RegisterRowTemplates(engine::ComponentRegistry& registry) {
    registry.Register<Radar>("Radar", [](Radar& radar, FieldReader& r) {
        // The sizes are not required, so a Radar may be authored without them.
        r.Float("pitchWidth", radar.pitchWidth);
        r.Float("dotSize", radar.dotSize);
        r.Float("ballDotSize", radar.ballDotSize);
    });
    registry.Register<PlayerItem001>("PlayerItem001", [](PlayerItem001& i, FieldReader& r) {
        Control<Text>(r, "Name", i.Name);
        Control<Text>(r, "Role", i.Role);
    });
    registry.Register<FormationItem001>("FormationItem001", [](FormationItem001& i, FieldReader& r) {
        Control<Text>(r, "_formationId", i._formationId);
        Control<Text>(r, "FormationName", i.FormationName);
        Control<Toggle>(r, "ItemToggle", i.ItemToggle);
        // The icon is the one optional part of this row; code that sets it has to allow for null.
        r.Ref<Image>("Icon", i.Icon);
    });
    registry.Register<PlayerItem002>("PlayerItem002", [](PlayerItem002& i, FieldReader& r) {
        // The member shares its name with the engine type. Inside the lambda the bare `Button`
        // still means engine::Button, and the member is reached through `i`.
        Control<Button>(r, "Button", i.Button);
        ControlObject(r, "CheckMark", i.CheckMark);
        Control<Text>(r, "Id", i.Id);
        Control<Text>(r, "Name", i.Name);
        Control<Text>(r, "KitNumber", i.KitNumber);
        Control<Text>(r, "Role", i.Role);
    });
}

}  // namespace

// Registers the menus and rows, then the graphics manager, whose references point at the menu
// records registered in the first call.
void RegisterMenuComponents(engine::ComponentRegistry& registry) {
    RegisterMainMenus(registry);
    RegisterRowTemplates(registry);
    // The menus are found through the graphics manager; scenes without menus (tests) may
    // leave them out.
    registry.Register<GraphicsManager>("GraphicsManager", [](GraphicsManager& g, FieldReader& r) {
        // These use a plain Ref instead of Control, so an absent menu leaves no error at load, and
        // users of the graphics manager must be ready for a null menu. Once a menu record is
        // present, its own required controls are still checked.
        r.Ref<BackgroundMainMenu>("BackgroundMainMenu", g._backgroundMainMenu);
        r.Ref<InitMainMenu>("InitMainMenu", g._initMainMenu);
        r.Ref<HomeMainMenu>("HomeMainMenu", g._homeMainMenu);
        r.Ref<SettingsMainMenu>("SettingsMainMenu", g._settingsMainMenu);
        // This is the one key in the list that differs from its type's name: `TrophyPanel` refers
        // to a TrophyPanelMenu.
        r.Ref<TrophyPanelMenu>("TrophyPanel", g._trophyPanel);
        r.Ref<ExitMainMenu>("ExitMainMenu", g._exitMainMenu);
        r.Ref<UtilityMainMenu>("UtilityMainMenu", g._utilityMainMenu);
        r.Ref<PrepareForMatchMainMenu>("PrepareForMatchMainMenu", g._prepareForMatchMainMenu);
        r.Ref<GameOnMainMenu>("GameOnMainMenu", g._gameOnMainMenu);
    });
}
