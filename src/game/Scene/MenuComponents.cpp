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

void ReadBMenu(FieldReader& r, BMenu& menu) { r.Int("ID", menu.ID, Req); }

// {"_root": "path"} and then the sub-menu's own fields.
void ReadSubMenu(FieldReader& r, std::string_view name, BSubMenu& sub,
                 const std::function<void(FieldReader&)>& more = {}) {
    r.Object(
        name,
        [&sub, &more](FieldReader& s) {
            s.RefObject("_root", sub._root, Req);
            if (more) more(s);
        },
        Req);
}

void ReadSelectTeamsInfo(FieldReader& r, std::string_view name, SelectTeamsSubMenu::TeamInfo& info) {
    r.Object(
        name,
        [&info](FieldReader& t) {
            t.Ref<Button>("BtnSelectNextTeam", info.BtnSelectNextTeam, Req);
            t.Ref<Button>("BtnSelectPrevTeam", info.BtnSelectPrevTeam, Req);
            t.Ref<Image>("ImgTeamIcon", info.ImgTeamIcon, Req);
            t.Ref<Text>("TxtTeamName", info.TxtTeamName, Req);
            // The kit screen's panels have no formation or tactics lines.
            t.Ref<Text>("TxtTeamFormation", info.TxtTeamFormation);
            t.Ref<Text>("TxtTeamAttack", info.TxtTeamAttack);
            t.Ref<Text>("TxtTeamDefence", info.TxtTeamDefence);
        },
        Req);
}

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
            t.Ref<Image>("_icon", info._icon, Req);
            t.Ref<Text>("_teamName", info._teamName, Req);
            t.RefObject("_playerItemsRoot", info._playerItemsRoot, Req);
            t.Ref<PlayerItem001>("_playerItemPrefab", info._playerItemPrefab, Req);
        },
        Req);
}

void ReadSettingsInfo(FieldReader& r, std::string_view name, PreMatchMatchSettingsSubMenu::SettingsInfo& info) {
    r.Object(
        name,
        [&info](FieldReader& t) {
            t.Ref<Toggle>("BtnFirst", info.BtnFirst, Req);
            t.Ref<Toggle>("BtnSecond", info.BtnSecond, Req);
            t.Ref<Toggle>("BtnThird", info.BtnThird, Req);
        },
        Req);
}

void ReadTacticSetting(FieldReader& r, std::string_view name, TacticSetting& s) {
    r.Object(
        name,
        [&s](FieldReader& t) {
            t.Ref<Button>("BtnPrevButton", s.BtnPrevButton, Req);
            t.Ref<Button>("BtnNextButton", s.BtnNextButton, Req);
            t.Ref<Text>("TextCurrTactic", s.TextCurrTactic, Req);
        },
        Req);
}

void ReadTeamManagementWidget(FieldReader& r, std::string_view name, TeamManagementWidget& w) {
    r.Object(
        name,
        [&w](FieldReader& t) {
            t.Ref<Toggle>("TglFormation", w.TglFormation, Req);
            t.Ref<Toggle>("TglSquad", w.TglSquad, Req);
            t.Ref<Toggle>("TglTactics", w.TglTactics, Req);
            t.Ref<Text>("_teamName", w._teamName, Req);
            t.RefObject("FormationRoot", w.FormationRoot, Req);
            t.RefObject("SquadRoot", w.SquadRoot, Req);
            t.RefObject("TacticsRoot", w.TacticsRoot, Req);
            t.Object(
                "FormationManagementWidget",
                [&f = w.FormationManagementWidget](FieldReader& s) {
                    s.Ref<FormationItem001>("_formationItemPrefab", f._formationItemPrefab, Req);
                    s.Ref<Image>("_currFormationIcon", f._currFormationIcon, Req);
                    s.Ref<Text>("_currFormationNameText", f._currFormationNameText, Req);
                    s.Ref<engine::ToggleGroup>("_formationItemsToggleGroup", f._formationItemsToggleGroup, Req);
                    s.RefObject("_formationsRoot", f._formationsRoot, Req);
                },
                Req);
            t.Object(
                "SquadManagementWidget",
                [&q = w.SquadManagementWidget](FieldReader& s) {
                    s.Ref<PlayerItem002>("_playerItemPrefab", q._playerItemPrefab, Req);
                    s.Ref<Button>("SwapButton", q.SwapButton, Req);
                    s.RefObject("FirstElevenRoot", q.FirstElevenRoot, Req);
                    s.RefObject("SubstitutesRoot", q.SubstitutesRoot, Req);
                },
                Req);
            t.Object(
                "_tacticsManagementWidget",
                [&m = w._tacticsManagementWidget](FieldReader& s) {
                    ReadTacticSetting(s, "_attackTacticSetting", m._attackTacticSetting);
                    ReadTacticSetting(s, "_defenceTacticSetting", m._defenceTacticSetting);
                },
                Req);
        },
        Req);
}

void ReadPreMatch(FieldReader& r, PreMatchSubMenu& pre) {
    ReadSubMenu(r, "PreMatchSubMenu", pre, [&pre](FieldReader& s) {
        ReadSubMenu(s, "PreMatchMatchInfoSubMenu", pre.PreMatchMatchInfoSubMenu, [&pre](FieldReader& i) {
            auto& info = pre.PreMatchMatchInfoSubMenu;
            i.Ref<Button>("BtnMatchSettings", info.BtnMatchSettings, Req);
            i.Ref<Button>("BtnTeamManagement", info.BtnTeamManagement, Req);
            i.Ref<Text>("_txtHalfLength", info._txtHalfLength, Req);
            i.Ref<Text>("_txtMatchDifficulty", info._txtMatchDifficulty, Req);
            ReadPreMatchTeamInfo(i, "_cpuTeamInfo", info._cpuTeamInfo);
            ReadPreMatchTeamInfo(i, "_userTeamInfo", info._userTeamInfo);
        });
        ReadSubMenu(s, "PreMatchMatchSettingsSubMenu", pre.PreMatchMatchSettingsSubMenu, [&pre](FieldReader& m) {
            auto& settings = pre.PreMatchMatchSettingsSubMenu;
            m.Ref<Toggle>("ToggleIsRadarOn", settings.ToggleIsRadarOn, Req);
            ReadSettingsInfo(m, "DifficultySettings", settings.DifficultySettings);
            ReadSettingsInfo(m, "HalfLengthSettings", settings.HalfLengthSettings);
        });
        ReadSubMenu(s, "PreMatchTeamManagementSubMenu", pre.PreMatchTeamManagementSubMenu,
                    [&pre](FieldReader& t) {
                        auto& tm = pre.PreMatchTeamManagementSubMenu;
                        ReadTeamManagementWidget(t, "CpuTeamManagementWidget", tm.CpuTeamManagementWidget);
                        ReadTeamManagementWidget(t, "UserTeamManagementWidget", tm.UserTeamManagementWidget);
                    });
    });
}

void ReadTeamManagementMenu(FieldReader& r, std::string_view name, PreMatchTeamManagementSubMenu& tm) {
    ReadSubMenu(r, name, tm, [&tm](FieldReader& t) {
        ReadTeamManagementWidget(t, "CpuTeamManagementWidget", tm.CpuTeamManagementWidget);
        ReadTeamManagementWidget(t, "UserTeamManagementWidget", tm.UserTeamManagementWidget);
    });
}

void ReadMatchUp(FieldReader& r, MatchUpPanel& panel) {
    r.Object(
        "MatchUp",
        [&panel](FieldReader& m) {
            m.Ref<Image>("ImgHomeIcon", panel.ImgHomeIcon, Req);
            m.Ref<Text>("TxtHomeName", panel.TxtHomeName, Req);
            m.Ref<Image>("ImgAwayIcon", panel.ImgAwayIcon, Req);
            m.Ref<Text>("TxtAwayName", panel.TxtAwayName, Req);
        },
        Req);
}

void ReadGameOnInit(FieldReader& r, InitMenu& init) {
    ReadSubMenu(r, "InitMenu", init, [&init](FieldReader& i) {
        ReadSubMenu(i, "LoadMenu", init.LoadMenu, [&init](FieldReader& l) {
            ReadMatchUp(l, init.LoadMenu.MatchUp);
            l.Ref<Image>("ImgProgress", init.LoadMenu.ImgProgress, Req);
        });
        ReadSubMenu(i, "WaitForContinueInstructionMenu", init.WaitForContinueInstructionMenu,
                    [&init](FieldReader& w) { ReadMatchUp(w, init.WaitForContinueInstructionMenu.MatchUp); });
    });
}

void ReadMatchInPlay(FieldReader& r, MatchInPlayMainMenu& play) {
    ReadSubMenu(r, "MatchInPlayMainMenu", play, [&play](FieldReader& p) {
        ReadSubMenu(p, "InfoMenu", play.InfoMenu, [&play](FieldReader& i) {
            i.Ref<Text>("TxtInfo", play.InfoMenu.TxtInfo, Req);
        });
        ReadSubMenu(p, "MatchPlayMenu", play.MatchPlayMenu, [&play](FieldReader& m) {
            auto& menu = play.MatchPlayMenu;
            m.Ref<Button>("BtnPauseMatch", menu.BtnPauseMatch, Req);
            m.Ref<Text>("TxtScores", menu.TxtScores, Req);
            m.Ref<Text>("TxtTime", menu.TxtTime, Req);
            m.RefObject("RadarRoot", menu.RadarRoot, Req);
        });
        ReadSubMenu(p, "MatchOverMenu", play.MatchOverMenu, [&play](FieldReader& m) {
            auto& menu = play.MatchOverMenu;
            m.Ref<Text>("TextInfo", menu.TextInfo, Req);
            m.Ref<Button>("BtnRestart", menu.BtnRestart, Req);
            m.Ref<Button>("BtnQuit", menu.BtnQuit, Req);
            m.Ref<Text>("TxtScores", menu.TxtScores, Req);
            m.RefObject("StatisticsRoot", menu.StatisticsRoot, Req);
        });
        ReadSubMenu(p, "NormalTimeOverMenu", play.NormalTimeOverMenu, [&play](FieldReader& m) {
            auto& menu = play.NormalTimeOverMenu;
            m.Ref<Button>("BtnContinueToNormalTime", menu.BtnContinueToNormalTime, Req);
            m.Ref<Button>("BtnRestart", menu.BtnRestart, Req);
            m.Ref<Button>("BtnQuit", menu.BtnQuit, Req);
            m.Ref<Text>("TxtHeader", menu.TxtHeader, Req);
            m.Ref<Text>("TxtInfo", menu.TxtInfo, Req);
            m.Ref<Text>("TxtContinueBtn", menu.TxtContinueBtn, Req);
        });
    });
}

void ReadMatchPaused(FieldReader& r, MatchPausedMenu& paused) {
    ReadSubMenu(r, "MatchPausedMenu", paused, [&paused](FieldReader& p) {
        ReadSubMenu(p, "MatchPausedInfoMenu", paused.MatchPausedInfoMenu, [&paused](FieldReader& i) {
            auto& menu = paused.MatchPausedInfoMenu;
            i.Ref<Text>("TxtInfo", menu.TxtInfo, Req);
            i.Ref<Button>("BtnResume", menu.BtnResume, Req);
            i.Ref<Button>("BtnRestart", menu.BtnRestart, Req);
            i.Ref<Button>("BtnQuit", menu.BtnQuit, Req);
            i.Ref<Button>("BtnTeamManagement", menu.BtnTeamManagement, Req);
        });
        ReadTeamManagementMenu(p, "TeamManagementMenu", paused.TeamManagementMenu);
    });
}

void ReadHalfTime(FieldReader& r, HalfTimeMainMenu& half) {
    ReadSubMenu(r, "HalfTimeMainMenu", half, [&half](FieldReader& h) {
        ReadSubMenu(h, "HalfTimeInfoMenu", half.HalfTimeInfoMenu, [&half](FieldReader& i) {
            auto& menu = half.HalfTimeInfoMenu;
            i.Ref<Text>("TxtInfo", menu.TxtInfo, Req);
            i.Ref<Button>("BtnContinueToSecondHalf", menu.BtnContinueToSecondHalf, Req);
            i.Ref<Button>("BtnRestart", menu.BtnRestart, Req);
            i.Ref<Button>("BtnTeamManagement", menu.BtnTeamManagement, Req);
            i.RefObject("StatisticsRoot", menu.StatisticsRoot, Req);
        });
        ReadTeamManagementMenu(h, "HalfTimeTeamManagementMenu", half.HalfTimeTeamManagementMenu);
    });
}

void RegisterMainMenus(engine::ComponentRegistry& registry) {
    registry.Register<BackgroundMainMenu>("BackgroundMainMenu",
                                          [](BackgroundMainMenu& m, FieldReader& r) { ReadBMenu(r, m); });
    registry.Register<InitMainMenu>("InitMainMenu", [](InitMainMenu& m, FieldReader& r) {
        ReadBMenu(r, m);
        ReadSubMenu(r, "LoadMenu", m.LoadMenu);
        ReadSubMenu(r, "WaitForContinueInstruction", m.WaitForContinueInstruction);
    });
    registry.Register<HomeMainMenu>("HomeMainMenu", [](HomeMainMenu& m, FieldReader& r) {
        ReadBMenu(r, m);
        r.Ref<Button>("BtnExit", m.BtnExit, Req);
        r.Ref<Button>("BtnKickOff", m.BtnKickOff, Req);
        r.Ref<Button>("BtnKickOff2", m.BtnKickOff2, Req);
        r.Ref<Button>("BtnSettings", m.BtnSettings, Req);
        r.Ref<Button>("BtnTrophy", m.BtnTrophy, Req);
    });
    registry.Register<SettingsMainMenu>("SettingsMainMenu", [](SettingsMainMenu& m, FieldReader& r) {
        ReadBMenu(r, m);
        r.Ref<Slider>("SliderMusicVolume", m.SliderMusicVolume, Req);
        r.Ref<Slider>("SliderSoundVolume", m.SliderSoundVolume, Req);
        r.Ref<Toggle>("BtnHalfLengthFiveMins", m.BtnHalfLengthFiveMins, Req);
        r.Ref<Toggle>("BtnHalfLengthFourMins", m.BtnHalfLengthFourMins, Req);
        r.Ref<Toggle>("BtnHalfLengthThreeMins", m.BtnHalfLengthThreeMins, Req);
        r.Ref<Toggle>("BtnDifficultyEasy", m.BtnDifficultyEasy, Req);
        r.Ref<Toggle>("BtnDifficultyHard", m.BtnDifficultyHard, Req);
        r.Ref<Toggle>("BtnDifficultyNormal", m.BtnDifficultyNormal, Req);
        r.Ref<Toggle>("ToggleSounds", m.ToggleSounds, Req);
        r.Ref<Toggle>("ToggleRadar", m.ToggleRadar, Req);
    });
    registry.Register<TrophyPanelMenu>("TrophyPanelMenu", [](TrophyPanelMenu& m, FieldReader& r) {
        ReadBMenu(r, m);
        r.Ref<Button>("BtnCancelTrophy", m.BtnCancelTrophy, Req);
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
        r.Ref<Button>("BtnCancelQuit", m.BtnCancelQuit, Req);
        r.Ref<Button>("BtnConfirmQuit", m.BtnConfirmQuit, Req);
    });
    registry.Register<UtilityMainMenu>("UtilityMainMenu", [](UtilityMainMenu& m, FieldReader& r) {
        ReadBMenu(r, m);
        r.Ref<Button>("_btnBack", m._btnBack, Req);
        r.Ref<Button>("_btnContinue", m._btnContinue, Req);
        r.Ref<Text>("_txtHeading", m._txtHeading, Req);
    });
    registry.Register<PrepareForMatchMainMenu>(
        "PrepareForMatchMainMenu", [](PrepareForMatchMainMenu& m, FieldReader& r) {
            ReadBMenu(r, m);
            ReadSelectTeams(r, "SelectTeamSubMenu", m.SelectTeamSubMenu);
            ReadSelectTeams(r, "SelectKitsSubMenu", m.SelectKitsSubMenu);
            ReadPreMatch(r, m.PreMatchSubMenu);
        });
    registry.Register<GameOnMainMenu>("GameOnMainMenu", [](GameOnMainMenu& m, FieldReader& r) {
        ReadBMenu(r, m);
        ReadGameOnInit(r, m.InitMenu);
        ReadMatchInPlay(r, m.MatchInPlayMainMenu);
        ReadMatchPaused(r, m.MatchPausedMenu);
        ReadHalfTime(r, m.HalfTimeMainMenu);
    });
}

void RegisterRowTemplates(engine::ComponentRegistry& registry) {
    registry.Register<Radar>("Radar", [](Radar& radar, FieldReader& r) {
        r.Float("pitchWidth", radar.pitchWidth);
        r.Float("dotSize", radar.dotSize);
        r.Float("ballDotSize", radar.ballDotSize);
    });
    registry.Register<PlayerItem001>("PlayerItem001", [](PlayerItem001& i, FieldReader& r) {
        r.Ref<Text>("Name", i.Name, Req);
        r.Ref<Text>("Role", i.Role, Req);
    });
    registry.Register<FormationItem001>("FormationItem001", [](FormationItem001& i, FieldReader& r) {
        r.Ref<Text>("_formationId", i._formationId, Req);
        r.Ref<Text>("FormationName", i.FormationName, Req);
        r.Ref<Toggle>("ItemToggle", i.ItemToggle, Req);
        r.Ref<Image>("Icon", i.Icon);
    });
    registry.Register<PlayerItem002>("PlayerItem002", [](PlayerItem002& i, FieldReader& r) {
        r.Ref<Button>("Button", i.Button, Req);
        r.RefObject("CheckMark", i.CheckMark, Req);
        r.Ref<Text>("Id", i.Id, Req);
        r.Ref<Text>("Name", i.Name, Req);
        r.Ref<Text>("KitNumber", i.KitNumber, Req);
        r.Ref<Text>("Role", i.Role, Req);
    });
}

}  // namespace

void RegisterMenuComponents(engine::ComponentRegistry& registry) {
    RegisterMainMenus(registry);
    RegisterRowTemplates(registry);
    // The menus are found through the graphics manager; scenes without menus (tests) may
    // leave them out.
    registry.Register<GraphicsManager>("GraphicsManager", [](GraphicsManager& g, FieldReader& r) {
        r.Ref<BackgroundMainMenu>("BackgroundMainMenu", g._backgroundMainMenu);
        r.Ref<InitMainMenu>("InitMainMenu", g._initMainMenu);
        r.Ref<HomeMainMenu>("HomeMainMenu", g._homeMainMenu);
        r.Ref<SettingsMainMenu>("SettingsMainMenu", g._settingsMainMenu);
        r.Ref<TrophyPanelMenu>("TrophyPanel", g._trophyPanel);
        r.Ref<ExitMainMenu>("ExitMainMenu", g._exitMainMenu);
        r.Ref<UtilityMainMenu>("UtilityMainMenu", g._utilityMainMenu);
        r.Ref<PrepareForMatchMainMenu>("PrepareForMatchMainMenu", g._prepareForMatchMainMenu);
        r.Ref<GameOnMainMenu>("GameOnMainMenu", g._gameOnMainMenu);
    });
}
