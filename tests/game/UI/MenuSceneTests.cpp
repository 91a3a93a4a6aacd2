// The authored menu scene: every menu record bound to controls named as its properties,
// names that input scripts can tell apart, touch targets, and every screen laid out
// inside the window without controls on top of each other or texts spilling out, from a
// phone held sideways to a large monitor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ContentError.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UIRectTransform.h"
#include "engine/ui/UIWidgets.h"
#include "game/Data/ScriptableTeam.h"
#include "game/Fixtures/MenuScene.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/GraphicsManager.h"
#include "game/Scene/GameComponents.h"
#include "game/Shell/MyCharacterSystem.h"
#include "game/Shell/PreviewCharacterLook.h"
#include "game/UI/MenuManager.h"
#include "game/UI/Samples/MenuScreenSamples.h"
#include "game/UI/Menus/GameOnMainMenu.h"
#include "game/UI/Menus/MainMenus.h"
#include "game/UI/Menus/PrepareForMatchMainMenu.h"
#include "game/UI/Menus/UtilityMainMenu.h"

using json = nlohmann::json;
using engine::GameObject;

namespace {

// ---------------------------------------------------------------- the records

// What a record refers to: the property's name and the object it leads to (or none).
struct Bound {
    // Doubles as the name the object is expected to have in the scene.
    std::string property;
    // Not owned: it points into the loaded scene and is valid only while that scene lives. Null
    // means the reference was left unbound.
    const GameObject* object;
};

// Takes a pointer to a component and looks up the object it sits on. A null pointer becomes a null
// object instead of a crash, so the test can report which property is not bound.
template <class C>
Bound B(const std::string& property, const C* c) {
    return {property, c ? &c->gameObject() : nullptr};
}
// For a pointer to a GameObject this and the template match equally well, and the language then
// prefers the function that is not a template.
Bound B(const std::string& property, const GameObject* o) { return {property, o}; }
// A sub-menu is held by value inside its menu, so there is no pointer to test; its root object
// stands for it.
Bound B(const std::string& property, const BSubMenu& s) { return {property, s.Root()}; }

// Adds four references, or seven with the details. The formation, attack and defence texts are
// asked for on team selection only, so the kit screen must pass false or its unused texts would be
// reported as unbound.
void AddTeamInfo(std::vector<Bound>& out, const SelectTeamsSubMenu::TeamInfo& t, bool withDetails) {
    out.insert(out.end(), {B("BtnSelectNextTeam", t.BtnSelectNextTeam), B("BtnSelectPrevTeam", t.BtnSelectPrevTeam),
                           B("ImgTeamIcon", t.ImgTeamIcon), B("TxtTeamName", t.TxtTeamName)});
    if (withDetails)
        out.insert(out.end(), {B("TxtTeamFormation", t.TxtTeamFormation), B("TxtTeamAttack", t.TxtTeamAttack),
                               B("TxtTeamDefence", t.TxtTeamDefence)});
}

// Adds 22 references: 16 of the widget and its three parts, and three for each of the two tactic
// settings. The three parts have no object of their own to list, so their controls go in directly.
void AddWidget(std::vector<Bound>& out, const TeamManagementWidget& w) {
    const auto& f = w.FormationManagementWidget;
    const auto& s = w.SquadManagementWidget;
    const auto& t = w._tacticsManagementWidget;
    out.insert(out.end(),
               {B("TglFormation", w.TglFormation), B("TglSquad", w.TglSquad), B("TglTactics", w.TglTactics),
                B("_teamName", w._teamName), B("FormationRoot", w.FormationRoot), B("SquadRoot", w.SquadRoot),
                B("TacticsRoot", w.TacticsRoot), B("_formationItemPrefab", f._formationItemPrefab),
                B("_currFormationIcon", f._currFormationIcon), B("_currFormationNameText", f._currFormationNameText),
                B("_formationItemsToggleGroup", f._formationItemsToggleGroup), B("_formationsRoot", f._formationsRoot),
                B("_playerItemPrefab", s._playerItemPrefab), B("SwapButton", s.SwapButton),
                B("FirstElevenRoot", s.FirstElevenRoot), B("SubstitutesRoot", s.SubstitutesRoot)});
    // Both settings use the same property names, so a failure message names the control but not
    // which of the two it belongs to.
    for (const TacticSetting* ts : {&t._attackTacticSetting, &t._defenceTacticSetting})
        out.insert(out.end(), {B("BtnPrevButton", ts->BtnPrevButton), B("BtnNextButton", ts->BtnNextButton),
                               B("TextCurrTactic", ts->TextCurrTactic)});
}

// Every reference of every menu record the graphics manager holds, as loaded.
std::vector<Bound> EveryReference(const GraphicsManager& g) {
    // The strings are the names expected in the scene and need not equal the accessor:
    // TrophyPanel() must lead to an object called TrophyPanelMenu. Menus that are null are still
    // added here, which is why the blocks below can skip them without hiding the fault.
    std::vector<Bound> out = {B("BackgroundMainMenu", g.BackgroundMainMenu()),
                              B("InitMainMenu", g.InitMainMenu()),
                              B("HomeMainMenu", g.HomeMainMenu()),
                              B("SettingsMainMenu", g.SettingsMainMenu()),
                              B("TrophyPanelMenu", g.TrophyPanel()),
                              B("ExitMainMenu", g.ExitMainMenu()),
                              B("UtilityMainMenu", g.UtilityMainMenu()),
                              B("PrepareForMatchMainMenu", g.PrepareForMatchMainMenu()),
                              B("GameOnMainMenu", g.GameOnMainMenu())};
    if (const InitMainMenu* m = g.InitMainMenu())
        out.insert(out.end(),
                   {B("LoadMenu", m->LoadMenu), B("WaitForContinueInstruction", m->WaitForContinueInstruction)});
    if (const HomeMainMenu* m = g.HomeMainMenu())
        out.insert(out.end(),
                   {B("BtnExit", m->BtnExit), B("BtnKickOff", m->BtnKickOff), B("BtnKickOff2", m->BtnKickOff2),
                    B("BtnSettings", m->BtnSettings), B("BtnTrophy", m->BtnTrophy)});
    if (const SettingsMainMenu* m = g.SettingsMainMenu())
        out.insert(
            out.end(),
            {B("SliderMusicVolume", m->SliderMusicVolume), B("SliderSoundVolume", m->SliderSoundVolume),
             B("BtnHalfLengthFiveMins", m->BtnHalfLengthFiveMins), B("BtnHalfLengthFourMins", m->BtnHalfLengthFourMins),
             B("BtnHalfLengthThreeMins", m->BtnHalfLengthThreeMins), B("BtnDifficultyEasy", m->BtnDifficultyEasy),
             B("BtnDifficultyHard", m->BtnDifficultyHard), B("BtnDifficultyNormal", m->BtnDifficultyNormal),
             B("ToggleSounds", m->ToggleSounds), B("ToggleRadar", m->ToggleRadar)});
    if (const TrophyPanelMenu* m = g.TrophyPanel()) out.push_back(B("BtnCancelTrophy", m->BtnCancelTrophy));
    if (const ExitMainMenu* m = g.ExitMainMenu())
        out.insert(out.end(), {B("BtnCancelQuit", m->BtnCancelQuit), B("BtnConfirmQuit", m->BtnConfirmQuit)});
    if (const UtilityMainMenu* m = g.UtilityMainMenu())
        out.insert(out.end(),
                   {B("_btnBack", m->_btnBack), B("_btnContinue", m->_btnContinue), B("_txtHeading", m->_txtHeading)});
    if (const PrepareForMatchMainMenu* m = g.PrepareForMatchMainMenu()) {
        out.insert(out.end(), {B("SelectTeamSubMenu", m->SelectTeamSubMenu),
                               B("SelectKitsSubMenu", m->SelectKitsSubMenu), B("PreMatchSubMenu", m->PreMatchSubMenu)});
        for (const SelectTeamsSubMenu* s : {&m->SelectTeamSubMenu, &m->SelectKitsSubMenu}) {
            // Both sub-menus have the same type, so comparing addresses is how the loop knows it
            // is on team selection, the only one with detail texts.
            const bool teams = s == &m->SelectTeamSubMenu;
            AddTeamInfo(out, s->CpuControlledTeamInfo, teams);
            AddTeamInfo(out, s->UserControlledTeamInfo, teams);
        }
        const PreMatchSubMenu& pre = m->PreMatchSubMenu;
        const auto& info = pre.PreMatchMatchInfoSubMenu;
        out.insert(out.end(), {B("PreMatchMatchInfoSubMenu", info), B("BtnMatchSettings", info.BtnMatchSettings),
                               B("BtnTeamManagement", info.BtnTeamManagement), B("_txtHalfLength", info._txtHalfLength),
                               B("_txtMatchDifficulty", info._txtMatchDifficulty)});
        // Looping over the two addresses checks the records in place, without copying them.
        for (const auto* t : {&info._cpuTeamInfo, &info._userTeamInfo})
            out.insert(out.end(),
                       {B("_icon", t->_icon), B("_teamName", t->_teamName), B("_playerItemsRoot", t->_playerItemsRoot),
                        B("_playerItemPrefab", t->_playerItemPrefab)});
        const auto& ms = pre.PreMatchMatchSettingsSubMenu;
        out.insert(out.end(), {B("PreMatchMatchSettingsSubMenu", ms), B("ToggleIsRadarOn", ms.ToggleIsRadarOn)});
        for (const auto* si : {&ms.DifficultySettings, &ms.HalfLengthSettings})
            out.insert(out.end(),
                       {B("BtnFirst", si->BtnFirst), B("BtnSecond", si->BtnSecond), B("BtnThird", si->BtnThird)});
        const auto& tm = pre.PreMatchTeamManagementSubMenu;
        out.push_back(B("PreMatchTeamManagementSubMenu", tm));
        AddWidget(out, tm.CpuTeamManagementWidget);
        AddWidget(out, tm.UserTeamManagementWidget);
    }
    if (const GameOnMainMenu* m = g.GameOnMainMenu()) {
        // Used for the loading screen and again for the tap screen, which each carry their own
        // match-up panel. The list is captured by reference, so the entries land in the result.
        const auto matchUp = [&out](const MatchUpPanel& p) {
            out.insert(out.end(), {B("ImgHomeIcon", p.ImgHomeIcon), B("TxtHomeName", p.TxtHomeName),
                                   B("ImgAwayIcon", p.ImgAwayIcon), B("TxtAwayName", p.TxtAwayName)});
        };
        const InitMenu& init = m->InitMenu;
        out.insert(out.end(),
                   {B("InitMenu", init), B("LoadMenu", init.LoadMenu), B("ImgProgress", init.LoadMenu.ImgProgress),
                    B("WaitForContinueInstructionMenu", init.WaitForContinueInstructionMenu)});
        matchUp(init.LoadMenu.MatchUp);
        matchUp(init.WaitForContinueInstructionMenu.MatchUp);
        const MatchInPlayMainMenu& play = m->MatchInPlayMainMenu;
        // Names such as TxtScores, TxtInfo and BtnRestart appear in several of these sub-menus.
        // Repeats are fine here, since the entries are only checked against their own object's
        // name; whether they can be told apart is the job of another test.
        const MatchPlayMenu& hud = play.MatchPlayMenu;
        const MatchOverMenu& over = play.MatchOverMenu;
        const NormalTimeOverMenu& normal = play.NormalTimeOverMenu;
        out.insert(out.end(), {B("MatchInPlayMainMenu", play),
                               B("InfoMenu", play.InfoMenu),
                               B("TxtInfo", play.InfoMenu.TxtInfo),
                               B("MatchPlayMenu", hud),
                               B("BtnPauseMatch", hud.BtnPauseMatch),
                               B("TxtScores", hud.TxtScores),
                               B("TxtTime", hud.TxtTime),
                               B("RadarRoot", hud.RadarRoot),
                               B("MatchOverMenu", over),
                               B("TextInfo", over.TextInfo),
                               B("BtnRestart", over.BtnRestart),
                               B("BtnQuit", over.BtnQuit),
                               B("TxtScores", over.TxtScores),
                               B("StatisticsRoot", over.StatisticsRoot),
                               B("NormalTimeOverMenu", normal),
                               B("BtnContinueToNormalTime", normal.BtnContinueToNormalTime),
                               B("BtnRestart", normal.BtnRestart),
                               B("BtnQuit", normal.BtnQuit),
                               B("TxtHeader", normal.TxtHeader),
                               B("TxtInfo", normal.TxtInfo),
                               B("TxtContinueBtn", normal.TxtContinueBtn)});
        const MatchPausedMenu& paused = m->MatchPausedMenu;
        const MatchPausedInfoMenu& pi = paused.MatchPausedInfoMenu;
        out.insert(out.end(),
                   {B("MatchPausedMenu", paused), B("MatchPausedInfoMenu", pi), B("TxtInfo", pi.TxtInfo),
                    B("BtnResume", pi.BtnResume), B("BtnRestart", pi.BtnRestart), B("BtnQuit", pi.BtnQuit),
                    B("BtnTeamManagement", pi.BtnTeamManagement), B("TeamManagementMenu", paused.TeamManagementMenu)});
        AddWidget(out, paused.TeamManagementMenu.CpuTeamManagementWidget);
        AddWidget(out, paused.TeamManagementMenu.UserTeamManagementWidget);
        // Half-time repeats the shape of the pause menu: an info part with its controls, then a
        // team management part with one widget for each side.
        const HalfTimeMainMenu& half = m->HalfTimeMainMenu;
        const HalfTimeInfoMenu& hi = half.HalfTimeInfoMenu;
        out.insert(out.end(), {B("HalfTimeMainMenu", half), B("HalfTimeInfoMenu", hi), B("TxtInfo", hi.TxtInfo),
                               B("BtnContinueToSecondHalf", hi.BtnContinueToSecondHalf), B("BtnRestart", hi.BtnRestart),
                               B("BtnTeamManagement", hi.BtnTeamManagement), B("StatisticsRoot", hi.StatisticsRoot),
                               B("HalfTimeTeamManagementMenu", half.HalfTimeTeamManagementMenu)});
        AddWidget(out, half.HalfTimeTeamManagementMenu.CpuTeamManagementWidget);
        AddWidget(out, half.HalfTimeTeamManagementMenu.UserTeamManagementWidget);
    }
    return out;
}

// ---------------------------------------------------------------- the file's references

// One reference as the scene file authors it, with where a script would look for it: the
// menu or sub-menu it belongs to (scope) and the panel records it sits in (qualifiers,
// outermost first).
struct Authored {
    // The property is the JSON key, the path is the string written for it, and the scope is itself
    // a path that can be looked up in the loaded scene.
    std::string property, path, scope;
    // Empty when the reference sits directly in its menu or sub-menu.
    std::vector<std::string> qualifiers;
};

// Accepts types that end in Menu and are longer than that word, plus the three row types.
// GameOnMainMenu passes, while MenuManager does not, because only the ending is compared.
bool IsRecordType(const std::string& type) {
    static const std::set<std::string> rows = {"PlayerItem001", "PlayerItem002", "FormationItem001"};
    return type.size() > 4 && (type.compare(type.size() - 4, 4, "Menu") == 0 || rows.count(type) != 0);
}

// Turns one record into a flat list by recursion. A string is taken as a reference, an object with
// a _root opens a new scope, and an object without one adds a qualifier. Numbers, nulls and arrays
// are passed over.
void Walk(const json& record, const std::string& scope, const std::vector<std::string>& qualifiers,
          std::vector<Authored>& out) {
    for (auto it = record.begin(); it != record.end(); ++it) {
        const std::string& key = it.key();
        // The type is a string but no reference, and without this it would be listed as a path.
        if (key == "type" || key == "ID") continue;
        if (it->is_string()) {
            out.push_back({key, it->get<std::string>(), scope, qualifiers});
        } else if (it->is_object()) {
            // Having a _root means the part has an object of its own. That object is a reference
            // in the outer scope, and the scope for what lies inside it.
            if (it->contains("_root")) {
                const std::string root = (*it)["_root"].get<std::string>();
                out.push_back({key, root, scope, qualifiers});
                // Works on a copy because the record is const. With _root left in, the recursion
                // would list it a second time under the property name _root, which no object is
                // expected to carry.
                json rest = *it;
                rest.erase("_root");
                // Qualifiers start empty again, since names only need to be unique from the
                // nearest sub-menu down.
                Walk(rest, root, {}, out);
            } else {
                // Copied so that the key applies to this branch only and not to the fields that
                // follow. A BtnSelectNextTeam inside UserControlledTeamInfo thus gets that one
                // qualifier and keeps the sub-menu's scope.
                std::vector<std::string> inner = qualifiers;
                inner.push_back(key);
                Walk(*it, scope, inner, out);
            }
        }
    }
}

// Builds the path from the root down as it descends, for example Canvas and then Canvas/Home, and
// uses it as the scope of the records found on that object.
void CollectAuthored(const json& o, const std::string& parent, std::vector<Authored>& out) {
    const std::string path =
        parent.empty() ? o["name"].get<std::string>() : parent + "/" + o["name"].get<std::string>();
    // The default of an empty array lets objects without components pass. The value is a
    // temporary, which the range loop keeps alive until it ends.
    for (const json& c : o.value("components", json::array()))
        if (IsRecordType(c["type"].get<std::string>())) Walk(c, path, {}, out);
    for (const json& child : o.value("children", json::array())) CollectAuthored(child, path, out);
}

// Reads the authored text and not the loaded scene, so it sees the paths as written, before the
// loader has resolved them.
std::vector<Authored> AuthoredReferences() {
    const json scene = json::parse(menu_test::MenuSceneText());
    std::vector<Authored> out;
    for (const json& o : scene["objects"]) CollectAuthored(o, "", out);
    return out;
}

// Searches the whole subtree depth first, the starting object included, and keeps every match,
// because the caller needs to count duplicates. Hidden objects are found as well.
void CollectNamed(const GameObject& o, const std::string& name, std::vector<const GameObject*>& out) {
    if (o.name() == name) out.push_back(&o);
    for (const engine::Transform* c : o.transform().children()) CollectNamed(c->gameObject(), name, out);
}

// Looks strictly between the two: neither the object itself nor stop counts as an ancestor. Going
// by name is enough because the qualifiers come from the file as names.
bool Below(const GameObject& o, const std::string& ancestorName, const GameObject& stop) {
    for (const engine::Transform* t = o.transform().parent(); t && &t->gameObject() != &stop; t = t->parent())
        if (t->gameObject().name() == ancestorName) return true;
    return false;
}

// ---------------------------------------------------------------- layout checks

const engine::UIRect& ScreenRect(const GameObject& o) {
    // Returned for objects without a RectTransform. It is static because the function hands out a
    // reference, which a local variable would leave dangling.
    static const engine::UIRect none{};
    const auto* rt = o.GetComponent<engine::RectTransform>();
    return rt ? rt->screenRect() : none;
}

// Rectangles overlap only if they do so on both axes by more than half a pixel. With a ending at x
// 100, a b starting at 99.6 does not count, since 100.1 is not below 100, but one starting at 99
// does.
bool Overlap(const engine::UIRect& a, const engine::UIRect& b) {
    constexpr float e = 0.5f;  // touching edges are fine
    return a.x + e < b.xMax() && b.x + e < a.xMax() && a.y + e < b.yMax() && b.y + e < a.yMax();
}

// A control inside another one naturally shares its area, so such pairs are left out of the
// overlap checks.
bool Related(const GameObject& a, const GameObject& b) {
    return a.transform().IsChildOf(b.transform()) || b.transform().IsChildOf(a.transform());
}

// Texts drawn as parts of a picture (badge initials) size themselves to it.
bool PartOfPicture(const GameObject& o) {
    // Starts at the object itself, so a text that is called Look counts too.
    for (const engine::Transform* t = &o.transform(); t; t = t->parent())
        if (t->gameObject().name() == "Look") return true;
    return false;
}

// The texts of the last layout (a widget kept to the other layout is not laid out).
std::vector<const engine::Text*> ShownTexts(menu_test::MenuScene& s) {
    std::vector<const engine::Text*> out;
    // The laid-out objects go into a set because each text found in the scenes is looked up in it.
    // Being active is not enough: a text without a place in this layout would be judged by a
    // rectangle that does not belong to it.
    const std::vector<GameObject*> laidOut = s.ui.LaidOutObjects();
    const std::set<const GameObject*> shown(laidOut.begin(), laidOut.end());
    for (const engine::Text* t : s.engine.scenes().FindObjectsOfType<engine::Text>(false))
        if (t->isActiveAndEnabled() && !t->text().empty() && t->color().a > 0.01f && !PartOfPicture(t->gameObject()) &&
            shown.count(&t->gameObject()))
            out.push_back(t);
    return out;
}

// Puts each parent's name in front, giving a full path for failure messages, where the bare name
// would often fit several objects.
std::string PathOf(const GameObject& o) {
    std::string p = o.name();
    for (const engine::Transform* t = o.transform().parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
    return p;
}

}  // namespace

TEST(MenuSceneFile, EveryMenuRecordIsBoundToObjectsNamedAsItsProperties) {
    menu_test::MenuScene s;
    ASSERT_NE(s.graphics, nullptr);
    ASSERT_NE(s.graphics->MenuManager(), nullptr);
    const std::vector<Bound> refs = EveryReference(*s.graphics);
    // A floor against an empty pass: if the blocks that walk the menus were skipped, the loop
    // below would have little left to check.
    EXPECT_GT(refs.size(), 120u);
    for (const Bound& b : refs) {
        SCOPED_TRACE(b.property);
        // Must be an assert, since the next line follows the pointer. The test therefore stops at
        // the first unbound property, and the trace names it.
        ASSERT_NE(b.object, nullptr) << "not bound";
        EXPECT_EQ(b.object->name(), b.property);
    }
    // Each full-screen menu is registered under its own id.
    MenuManager& menus = *s.graphics->MenuManager();
    for (const BMenu* m : std::initializer_list<const BMenu*>{
             s.graphics->BackgroundMainMenu(), s.graphics->InitMainMenu(), s.graphics->HomeMainMenu(),
             s.graphics->SettingsMainMenu(), s.graphics->TrophyPanel(), s.graphics->ExitMainMenu(),
             s.graphics->UtilityMainMenu(), s.graphics->PrepareForMatchMainMenu(), s.graphics->GameOnMainMenu()}) {
        // The loop sees the menus as BMenu, and the dynamic cast gets from there to the engine
        // component of the same instance, which knows its game object.
        const auto* c = dynamic_cast<const engine::Component*>(m);
        ASSERT_NE(c, nullptr);
        // Two menus with the same ID cannot both pass, because the registry gives back one object
        // for one id.
        EXPECT_EQ(menus.GetMenu(m->ID), &c->gameObject()) << c->gameObject().name();
    }
}

// A record's control spoilt in the authored file: the scene does not load, and the error
// points at the field, so no state ever attaches a handler to a control that is not there.
struct SpoiltControl {
    const char* record;              // the record component's type
    // Also spells the expected error pointer: SelectTeamSubMenu and _root become
    // /SelectTeamSubMenu/_root after the record's own pointer.
    std::vector<std::string> field;  // its field, through the nested parts
    // An empty optional and a JSON null are different cases. The first removes the key, while the
    // second leaves the key in place with null as its value.
    std::optional<json> value;       // none: the field is left out
    const char* why;
};

// The JSON pointer of the first component of type `record` below `o` (at `pointer`).
std::optional<std::string> RecordPointer(json& o, const std::string& pointer, const std::string& record, json*& found) {
    // Indexing a non-const JSON object adds a null for a missing key, and the is_array test in the
    // loop then skips objects that have no components.
    json& comps = o["components"];
    for (std::size_t i = 0; comps.is_array() && i < comps.size(); ++i)
        if (comps[i]["type"] == record) {
            // Points into the caller's document, so the caller can spoil the record in place. The
            // document must outlive the pointer and not be restructured above it.
            found = &comps[i];
            return pointer + "/components/" + std::to_string(i);
        }
    if (!o.contains("children")) return std::nullopt;
    json& kids = o["children"];
    // Depth first, stopping at the first hit. A record on the second child's first component gives
    // the incoming pointer plus /children/1/components/0, the form in which the loader reports it.
    for (std::size_t i = 0; i < kids.size(); ++i)
        if (auto p = RecordPointer(kids[i], pointer + "/children/" + std::to_string(i), record, found)) return p;
    return std::nullopt;
}

TEST(MenuSceneFile, AControlARecordNeedsThatIsMissingFailsTheLoadAtItsPointer) {
    // The fields sit at different depths: directly in the record, in a nested sub-menu, and in a
    // panel inside a sub-menu. That shows the pointer is built up correctly at each level.
    const std::vector<SpoiltControl> cases = {
        {"HomeMainMenu", {"BtnKickOff"}, json(nullptr), "null"},
        {"HomeMainMenu", {"BtnKickOff"}, std::nullopt, "left out"},
        {"HomeMainMenu", {"BtnKickOff"}, json("MenuCanvas/HomeMainMenu/NoSuchButton"), "naming no object"},
        {"SettingsMainMenu", {"ToggleSounds"}, json(nullptr), "null"},
        {"GameOnMainMenu", {"MatchPausedMenu", "MatchPausedInfoMenu", "BtnResume"}, json(nullptr), "null, nested"},
        {"PrepareForMatchMainMenu", {"SelectTeamSubMenu", "_root"}, json(nullptr), "a sub-menu's root, null"},
        {"PrepareForMatchMainMenu",
         {"SelectTeamSubMenu", "UserControlledTeamInfo", "BtnSelectNextTeam"},
         json(nullptr),
         "a panel's button, null"},
    };
    // Selects SDL's dummy audio driver, so the engines made below need no sound device. It has to
    // be set before the first of them exists.
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
    for (const SpoiltControl& c : cases) {
        std::string field;
        for (const std::string& f : c.field) field += "/" + f;
        SCOPED_TRACE(std::string(c.record) + field + ", " + c.why);
        // Parsed afresh for each case, so the damage of one does not carry over and hide the error
        // of the next.
        json scene = json::parse(menu_test::MenuSceneText());
        json* rec = nullptr;
        std::optional<std::string> pointer;
        // The test of the pointer in the loop condition ends the search at the first object that
        // holds the record.
        for (std::size_t i = 0; !pointer && i < scene["objects"].size(); ++i)
            pointer = RecordPointer(scene["objects"][i], "/objects/" + std::to_string(i), c.record, rec);
        ASSERT_TRUE(pointer) << "no such record in the authored scene";
        json* parent = rec;
        // Stops one step before the last name, because the last one is the key to change. A field
        // with a single name skips the loop, and the parent is the record itself.
        for (std::size_t i = 0; i + 1 < c.field.size(); ++i) parent = &(*parent)[c.field[i]];
        // Guards against a renamed field. Assigning to a key that does not exist would add it, and
        // the load would then fail for a reason other than the one under test.
        ASSERT_TRUE(parent->contains(c.field.back())) << "the authored record has no such field";
        if (c.value)
            (*parent)[c.field.back()] = *c.value;
        else
            parent->erase(c.field.back());

        // Each case gets its own engine, so nothing left by a load that broke off can affect the
        // next one.
        engine::Engine engine;
        engine::ComponentRegistry registry;
        RegisterGameComponents(registry);
        engine::Scene& s = engine.scenes().CreateScene("MenuScene");
        try {
            engine::LoadSceneText(s, scene.dump(), "MenuScene.json", registry);
            // Reached only if the load did not throw.
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(e.file(), "MenuScene.json");
            // The pointer is compared whole and not searched for a part. For a field left out it
            // names the place where the field should be.
            EXPECT_EQ(e.pointer(), *pointer + field) << e.what();
        }
    }
}

TEST(MenuSceneFile, ControlsCanBeToldApartByNameWithinTheirMenuOrPanel) {
    menu_test::MenuScene s;
    const std::vector<Authored> refs = AuthoredReferences();
    // A floor, so that a change in the file's structure that leaves Walk with nothing to find
    // cannot pass as success.
    ASSERT_GT(refs.size(), 130u);
    for (const Authored& r : refs) {
        SCOPED_TRACE(r.path);
        // Without a slash rfind gives npos, and adding one wraps to 0, so a path of a single name
        // is taken whole.
        const std::string last = r.path.substr(r.path.rfind('/') + 1);
        EXPECT_EQ(last, r.property) << "the object is named as the property that refers to it";
        // The scope is looked up by its full path, and the name searches below then start from
        // that object.
        const GameObject* scope = s.Find(r.scope);
        ASSERT_NE(scope, nullptr) << r.scope;
        // Below the menu (or sub-menu) that holds it, the name is unique, or unique below the
        // panels that qualify it ("UserControlledTeamInfo/BtnSelectNextTeam"); records that
        // have no object of their own (a widget's sub-widgets) qualify nothing.
        std::vector<std::string> panels;
        std::string where = r.scope;
        for (const std::string& q : r.qualifiers) {
            // A qualifier counts only if some object below the scope carries its name. One without
            // an object is dropped, since asking for it as an ancestor would leave no match at
            // all.
            std::vector<const GameObject*> found;
            CollectNamed(*scope, q, found);
            if (!found.empty()) panels.push_back(q), where += " under " + q;
        }
        std::vector<const GameObject*> named;
        CollectNamed(*scope, r.property, named);
        std::size_t matches = 0;
        for (const GameObject* o : named) {
            bool inside = true;
            // The object has to lie below all the panels kept, not just the innermost one.
            for (const std::string& q : panels) inside = inside && Below(*o, q, *scope);
            // Adds one for true and zero for false.
            matches += inside;
        }
        // Zero would mean the control lies outside its own menu or panel; two or more, that a
        // script could not tell which one is meant.
        EXPECT_EQ(matches, 1u) << "in " << where;
    }
}

TEST(MenuSceneFile, EverythingThatCanBePressedIsAFingerSizedTarget) {
    menu_test::MenuScene s;
    // Everything on both canvases is made active at once, hidden menus included, so one layout is
    // enough to measure their controls. They may cover each other here, as only sizes are checked.
    for (const char* canvas : {"MenuCanvas", "ShellCanvas"}) {
        GameObject* root = s.Find(canvas);
        ASSERT_NE(root, nullptr) << canvas;
        menu_test::ActivateAll(*root);
    }
    s.LayOut(1280, 720);
    const auto controls = s.ActiveSelectables();
    EXPECT_GT(controls.size(), 50u);
    for (const engine::Selectable* c : controls) {
        const engine::UIRect& r = ScreenRect(c->gameObject());
        // Width and height are checked separately, so a long but thin control does not pass.
        EXPECT_GE(r.height, 48.0f) << PathOf(c->gameObject());
        EXPECT_GE(r.width, 48.0f) << PathOf(c->gameObject());
    }
}

TEST(MenuSceneFile, EveryScreenFitsTheWindowFromAPhoneToALargeMonitor) {
    menu_test::MenuScene s;
    struct Size {
        int w, h;
    };
    for (const Size size : {Size{1280, 720}, Size{800, 360}, Size{1920, 1080}, Size{2400, 1080}, Size{1366, 768}}) {
        for (const std::string& screen : SampleScreenNames()) {
            // The number of picks matters only on the team management screens, so the others run
            // once, with 0.
            for (int picks : {0, 2}) {
                if (picks && screen.find("team-management") == std::string::npos) continue;
                SCOPED_TRACE(screen + " at " + std::to_string(size.w) + "x" + std::to_string(size.h));
                ASSERT_TRUE(ShowSampleScreen(screen, {picks}));
                s.engine.StepFrame(1.0f / 60.0f);  // rows of the lists rebuilt before are gone
                s.LayOut(size.w, size.h);
                // Read after the layout, because showing another screen or resizing the window
                // changes which controls are active and where they lie.
                const auto controls = s.ActiveSelectables();
                // The start-up messages, the match's loading and tap screens and the figures
                // card are displays only.
                EXPECT_EQ(controls.empty(), screen == "init" || screen == "press-key" || screen == "loading" ||
                                                screen == "tap-to-start" || screen == "match-statistics");
                // What a scroll view cuts off counts as inside: the part that shows is checked
                // (a control kept to the other layout, or scrolled out of sight, shows none).
                for (std::size_t i = 0; i < controls.size(); ++i) {
                    const GameObject& a = controls[i]->gameObject();
                    // Empty when nothing of the control shows. The value is kept in a local
                    // because the reference below points into it.
                    const std::optional<engine::UIRect> shown = s.ui.VisibleRectOf(a);
                    if (!shown) continue;
                    const engine::UIRect& ra = *shown;
                    EXPECT_TRUE(ra.x >= -0.5f && ra.y >= -0.5f && ra.xMax() <= size.w + 0.5f &&
                                ra.yMax() <= size.h + 0.5f)
                        << PathOf(a) << " lies outside the window";
                    // Starts after i, so each pair is compared once and no control is compared
                    // with itself.
                    for (std::size_t j = i + 1; j < controls.size(); ++j) {
                        const GameObject& b = controls[j]->gameObject();
                        const std::optional<engine::UIRect> rb = s.ui.VisibleRectOf(b);
                        if (rb && !Related(a, b)) {
                            EXPECT_FALSE(Overlap(ra, *rb)) << PathOf(a) << " covers " << PathOf(b);
                        }
                    }
                }
                for (const engine::Text* t : ShownTexts(s)) {
                    // Texts are held to the window by their visible part alone, so a line that is
                    // half scrolled out of a list does not fail.
                    const std::optional<engine::UIRect> shown = s.ui.VisibleRectOf(t->gameObject());
                    if (!shown) continue;
                    const engine::UIRect& r = *shown;
                    EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.xMax() <= size.w + 0.5f && r.yMax() <= size.h + 0.5f)
                        << PathOf(t->gameObject()) << " lies outside the window";
                }
            }
        }
    }
}

// ---------------------------------------------------------------- the match's display

namespace {

// Centre and radius in pixels, with the same origin as the interface's rectangles.
struct Disc {
    float x, y, r;
};

// Clamping the centre into the rectangle gives the point of it nearest to the disc, and the two
// meet if that point is closer than the radius. Half a pixel is forgiven: with radius 10, a
// rectangle 9.7 away is clear and one 9 away is covered.
bool Covers(const Disc& d, const engine::UIRect& r) {
    const float nx = std::clamp(d.x, r.x, r.xMax()), ny = std::clamp(d.y, r.y, r.yMax());
    return std::hypot(d.x - nx, d.y - ny) < d.r - 0.5f;
}

// The on-screen stick and buttons as they are placed on a screen of this size.
std::vector<std::pair<std::string, Disc>> TouchControlDiscs(int width, int height) {
    // A separate instance is enough, since placement depends on the screen size it is given; no
    // engine or input module is involved.
    engine::TouchControls controls;
    controls.SetScreenSize(width, height);
    // Places are fractions. The centre scales with width and height, but the radius with the
    // height alone, so the disc stays round: 0.1 on a 1280 by 720 screen is 72 pixels.
    auto px = [&](engine::TouchPlace p) { return Disc{p.x * width, p.y * height, p.radius * height}; };
    std::vector<std::pair<std::string, Disc>> out = {{"the stick", px(controls.StickPlace())}};
    for (int b = 0; b < engine::kInputButtonCount; ++b) {
        const auto button = static_cast<engine::InputButton>(b);
        out.emplace_back(std::string("the button ") + engine::InputButtonName(button),
                         px(controls.ButtonPlace(button)));
    }
    return out;
}

}  // namespace

// The display over play, with the on-screen controls and the key help both shown: every
// part inside the window, none over another, the pause button a finger's size, and the
// texts fitting their boxes, from a phone held upright to a large monitor.
TEST(MenuSceneFile, TheMatchDisplayFitsEveryWindowWithTheTouchControlsAndTheKeyHelp) {
    menu_test::MenuScene s;
    struct Size {
        int w, h;
    };
    for (const Size size :
         {Size{480, 800}, Size{600, 1024}, Size{800, 360}, Size{1280, 720}, Size{1920, 1080}, Size{2400, 1080},
          Size{2560, 1440}, Size{1024, 768}, Size{1280, 1024}, Size{720, 720}, Size{1440, 900}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        ASSERT_TRUE(ShowSampleScreen("match-play"));
        s.engine.StepFrame(1.0f / 60.0f);
        s.LayOut(size.w, size.h);
        const std::string base = "MenuCanvas/GameOnMainMenu/MatchInPlayMainMenu/MatchPlayMenu/";
        std::vector<std::pair<std::string, const GameObject*>> parts;
        // The order matters: the pause button is read further down as parts[1].
        for (const char* name : {"ScoreBar", "BtnPauseMatch", "RadarRoot", "KeyHelp"}) {
            const GameObject* o = s.Find(base + name);
            ASSERT_NE(o, nullptr) << name;
            ASSERT_TRUE(o->activeInHierarchy()) << name;
            parts.emplace_back(name, o);
        }
        // The same half pixel of tolerance as in the overlap check, so rounding at an edge does
        // not count as leaving the window.
        const auto inside = [&](const engine::UIRect& r) {
            return r.x >= -0.5f && r.y >= -0.5f && r.xMax() <= size.w + 0.5f && r.yMax() <= size.h + 0.5f;
        };
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const engine::UIRect& a = ScreenRect(*parts[i].second);
            EXPECT_TRUE(inside(a)) << parts[i].first << " lies outside the window";
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(Overlap(a, ScreenRect(*parts[j].second)))
                    << parts[i].first << " covers " << parts[j].first;
            // A disc is tested against the true distance to the part, so one may sit close to a
            // corner without being reported.
            for (const auto& [control, disc] : TouchControlDiscs(size.w, size.h))
                EXPECT_FALSE(Covers(disc, a)) << control << " covers " << parts[i].first;
        }
        const engine::UIRect& pause = ScreenRect(*parts[1].second);
        EXPECT_GE(std::min(pause.width, pause.height), 48.0f) << "the pause button is smaller than a finger";

        // The score, the clock and the help fit their boxes at their smallest.
        for (const char* name : {"ScoreBar/TxtScores", "ScoreBar/TxtTime", "KeyHelp"}) {
            const GameObject* o = s.Find(base + name);
            ASSERT_NE(o, nullptr) << name;
            const auto* t = o->GetComponent<engine::Text>();
            ASSERT_NE(t, nullptr) << name;
            const engine::UIRect& r = ScreenRect(*o);
            // Pixels on the screen for one layout unit. A box 200 units wide that is drawn 300
            // pixels wide gives 1.5, and a font size of 20 then measures as 30.
            const float scale = r.width / o->GetComponent<engine::RectTransform>()->rect().width;
            // A best-fit text may shrink to its minimum, so that is the size that has to fit. The
            // min covers a text whose normal size is already below the minimum; without best fit
            // the normal size is the only one.
            const float smallest = (t->bestFit ? std::min(t->minFontSize, t->fontSize) : t->fontSize) * scale;
            const engine::UIVec2 m = s.ui.MeasureText(t->text(), smallest);
            // One pixel of slack, for rounding in the text measurement.
            EXPECT_LE(m.x, r.width + 1.0f) << name << " \"" << t->text() << "\" is too wide for its box";
            EXPECT_LE(m.y, r.height + 1.0f) << name << " is too tall for its box";
            EXPECT_TRUE(inside(r)) << name << " lies outside the window";
        }
    }
}

// The key help is for keyboard and gamepad players: it hides while the on-screen controls
// show, and comes back when they go.
TEST(MenuSceneFile, TheKeyHelpHidesWhileTheTouchControlsShow) {
    menu_test::MenuScene s;
    auto& input = s.engine.EmplaceModule<engine::Input>();
    auto& touch = input.EmplaceSource<engine::TouchControls>();
    // Being an input source is not enough; the input module also has to be told that these are its
    // on-screen controls.
    input.SetTouchControls(&touch);
    ASSERT_TRUE(ShowSampleScreen("match-play"));
    const GameObject* help = s.Find("MenuCanvas/GameOnMainMenu/MatchInPlayMainMenu/MatchPlayMenu/KeyHelp");
    ASSERT_NE(help, nullptr);
    const auto* text = help->GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    struct Case {
        bool enabled, touchInUse, helpShown;
    };
    // The help is hidden only when the controls are enabled and touch is in use together. The
    // first state comes back as the fourth case, which shows that the help can hide again after
    // having been shown.
    for (const Case c : {Case{true, true, false}, Case{true, false, true}, Case{false, true, true},
                         Case{true, true, false}, Case{false, false, true}}) {
        SCOPED_TRACE(std::string(c.enabled ? "in play" : "out of play") + (c.touchInUse ? ", touch" : ", keys"));
        touch.SetEnabled(c.enabled);
        touch.SetTouchInUse(c.touchInUse);
        // The help follows the state when a frame runs, so without this step the check would still
        // see the previous case.
        s.engine.StepFrame(1.0f / 60.0f);
        // Only the text component is switched off. The object has to stay active, so what changes
        // must be read from the component and not from the object.
        EXPECT_TRUE(help->activeInHierarchy());
        EXPECT_EQ(text->enabled(), c.helpShown);
    }
}

TEST(MenuSceneFile, TextsAreReadableAndFitTheirBoxesOnEveryScreen) {
    menu_test::MenuScene s;
    for (const std::string& screen : SampleScreenNames()) {
        SCOPED_TRACE(screen);
        // Two picks are asked for on every screen here, with no second run without them.
        ASSERT_TRUE(ShowSampleScreen(screen, {2}));
        s.engine.StepFrame(1.0f / 60.0f);
        s.LayOut(1280, 720);
        const auto texts = ShownTexts(s);
        EXPECT_FALSE(texts.empty());
        for (const engine::Text* t : texts) {
            SCOPED_TRACE(PathOf(t->gameObject()) + " \"" + t->text() + "\"");
            // Compared in font-size units without a screen scale, unlike the tests that try
            // several window sizes.
            const float smallest = t->bestFit ? std::min(t->minFontSize, t->fontSize) : t->fontSize;
            EXPECT_GE(smallest, 18.0f) << "too small to read on a phone";
            const engine::UIRect& r = ScreenRect(t->gameObject());
            // A wrapping text is measured at its box's width, and its height must fit, since more
            // lines make it taller. The other texts are measured unbroken, so width is the risk,
            // and for height one line's font size is compared with the box.
            if (t->wrap && !t->bestFit) {
                EXPECT_LE(s.ui.MeasureText(t->text(), smallest, r.width).y, r.height + 1.0f) << "spills out";
            } else {
                const engine::UIVec2 m = s.ui.MeasureText(t->text(), smallest);
                EXPECT_LE(m.x, r.width + 1.0f) << "too wide for its box";
                EXPECT_LE(smallest, r.height + 1.0f) << "too tall for its box";
            }
        }
    }
}

TEST(MenuSceneFile, EveryAuthoredTeamDressesThePreviewCharacters) {
    menu_test::MenuScene s;
    MyCharacterSystem* system = MyCharacterSystem::Instance();
    ASSERT_NE(system, nullptr);
    // Both looks are asserted because the loop further down dereferences them for each team.
    ASSERT_NE(system->playerKitmesh, nullptr);
    ASSERT_NE(system->AIKitmesh, nullptr);
    EXPECT_NE(system->playerKitmesh, system->AIKitmesh) << "two characters";
    // The panel the screens show holds the characters and the two pictures of them.
    EXPECT_EQ(system->gameObject().name(), "CharactersMenu");
    EXPECT_FALSE(system->gameObject().activeSelf()) << "hidden until team selection";
    for (const auto& team : s.data->Teams()) {
        SCOPED_TRACE(team->ShortName());
        for (bool isPlayer : {true, false}) {
            system->SetCharacter(team->ShortName(), isPlayer);
            std::vector<std::string> shown;
            // Collects the hair objects that are switched on. The list must hold exactly the
            // team's own, so a previous team's hair left active fails as surely as a missing one.
            for (const GameObject* h : isPlayer ? system->PlayerHairmesh : system->AIHairmesh)
                if (h->activeSelf()) shown.push_back(h->name());
            EXPECT_EQ(shown, std::vector<std::string>{team->PreviewCharacterHairMeshName()})
                << "the team's hair exists";
            // A reference and not a copy, so the checks after SetKit read the values that call has
            // just written.
            const PreviewCharacterLook& look = *(isPlayer ? system->playerKitmesh : system->AIKitmesh);
            EXPECT_EQ(look.kit, team->PreviewCharacterKit());
            EXPECT_EQ(look.skin, team->PreviewCharacterSkin());
            // Runs after the check of the team's default kit, because SetKit replaces what
            // SetCharacter had put on.
            for (std::size_t k = 0; k < team->Kits().size(); ++k) {
                system->SetKit(team->ShortName(), static_cast<int>(k), isPlayer);
                // Asserted first, since the next line dereferences the optional.
                ASSERT_TRUE(team->Kits()[k].PreviewCharacterKit().has_value());
                EXPECT_EQ(look.kit, *team->Kits()[k].PreviewCharacterKit()) << "kit " << k;
            }
        }
    }
}

// Where the camera keeps the player's footballer, the bottom centre of the picture, stays
// clear of the radar; the key help's lines have a backing of their own to read against the
// footballers.
TEST(MenuSceneFile, TheRadarKeepsOffTheBottomCentreAndTheKeyHelpHasABacking) {
    menu_test::MenuScene s;
    struct Size {
        int w, h;
    };
    const std::string base = "MenuCanvas/GameOnMainMenu/MatchInPlayMainMenu/MatchPlayMenu/";
    for (const Size size :
         {Size{480, 800}, Size{600, 1024}, Size{800, 360}, Size{1280, 720}, Size{1920, 1080}, Size{2400, 1080},
          Size{2560, 1440}, Size{1024, 768}, Size{1280, 1024}, Size{720, 720}, Size{1440, 900}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        ASSERT_TRUE(ShowSampleScreen("match-play"));
        s.engine.StepFrame(1.0f / 60.0f);
        s.LayOut(size.w, size.h);
        const GameObject* radar = s.Find(base + "RadarRoot");
        ASSERT_NE(radar, nullptr);
        const float w = static_cast<float>(size.w), h = static_cast<float>(size.h);
        // The middle half of the width and the lower half of the height, with y growing downwards.
        // At 1280 by 720 that is x from 320 to 960 and y from 360 to 720.
        const engine::UIRect bottomCentre{0.25f * w, 0.5f * h, 0.5f * w, 0.5f * h};
        EXPECT_FALSE(Overlap(ScreenRect(*radar), bottomCentre)) << "the radar sits where the player's footballer runs";
    }
    const GameObject* help = s.Find(base + "KeyHelp");
    ASSERT_NE(help, nullptr);
    // The image has to be on the same object as the text; one on a parent or a child would not be
    // found here.
    const auto* backing = help->GetComponent<engine::Image>();
    ASSERT_NE(backing, nullptr) << "no backing";
    EXPECT_GE(backing->color().a, 0.5f);
    EXPECT_TRUE(backing->enabled()) << "it shows with the text";
    const auto& parts = help->components();
    // Finds a component's position in the object's list by address. Both components are known to
    // exist on this object, or the position would be the end of the list.
    const auto at = [&parts](const engine::Component* c) {
        return std::find_if(parts.begin(), parts.end(), [c](const auto& p) { return p.get() == c; });
    };
    // Position in the component list decides the drawing order within one object, so the image
    // must come before the text or it would cover the words.
    EXPECT_LT(at(backing), at(help->GetComponent<engine::Text>())) << "drawn under the text";
}

// The same rule on every screen: the keyboard's and gamepad's focus starts on the screen's
// continue or confirm control (the only one where there is just one).
TEST(MenuSceneFile, EveryScreenStartsItsFocusOnItsContinueOrConfirmControl) {
    menu_test::MenuScene s;
    struct Case {
        const char* screen;
        const char* control;
    };
    // The home screen comes first and again last, so the rule is also checked when a screen is
    // shown a second time after others have held the focus.
    for (const Case c :
         {Case{"home", "BtnKickOff"}, Case{"select-teams", "_btnContinue"}, Case{"select-kits", "_btnContinue"},
          Case{"pre-match", "_btnContinue"}, Case{"exit", "BtnConfirmQuit"}, Case{"trophy", "BtnCancelTrophy"},
          Case{"pause", "BtnResume"}, Case{"half-time", "BtnContinueToSecondHalf"},
          Case{"normal-time-over", "BtnContinueToNormalTime"}, Case{"match-over", "BtnRestart"},
          Case{"home", "BtnKickOff"}}) {
        SCOPED_TRACE(c.screen);
        ASSERT_TRUE(ShowSampleScreen(c.screen));
        s.engine.StepFrame(1.0f / 60.0f);
        s.LayOut(1280, 720);
        // Read after the frame and the layout, when the new screen's controls are in place.
        const engine::Selectable* focused = s.ui.focused();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->gameObject().name(), c.control);
    }
}

// ---------------------------------------------------------------- upright and any size

namespace {

struct WindowSize {
    int w, h;
};

// The sizes the match's display is checked at, tall phones added (9:16, and the 9:20 of a
// phone's browser page held upright, at one and at about 1.3 pixels per point).
const WindowSize kEverySize[] = {{480, 800},   {600, 1024},  {800, 360},   {1280, 720}, {1366, 768},
                                 {1920, 1080}, {2400, 1080}, {2560, 1440}, {1024, 768}, {1280, 1024},
                                 {720, 720},   {1440, 900},  {1080, 1920}, {412, 915},  {540, 1170}};

// Half a pixel of tolerance on each side, so a control laid out exactly to the edge does not fail
// through rounding.
bool Inside(const engine::UIRect& r, const WindowSize& size) {
    return r.x >= -0.5f && r.y >= -0.5f && r.xMax() <= size.w + 0.5f && r.yMax() <= size.h + 0.5f;
}

// The lists scroll up and down only: what a scroll view clips at its sides is lost.
bool InsideAcross(const engine::UIRect& r, const WindowSize& size) { return r.x >= -0.5f && r.xMax() <= size.w + 0.5f; }

// What the last layout shows: each control and each text with the part of it that its
// scroll views let show (a row scrolled out of sight shows nothing and is counted inside).
struct Shown {
    // Not owned. Lists are rebuilt when a screen is shown, so an entry should be used before the
    // next screen and not kept.
    const GameObject* object;
    // The whole rectangle, ignoring what scroll views cut off; used for the size of a control and
    // for its left and right edges.
    engine::UIRect full;
    // Empty when nothing shows, which is different from a rectangle of zero size.
    std::optional<engine::UIRect> visible;
};

std::vector<Shown> ShownControls(menu_test::MenuScene& s) {
    std::vector<Shown> out;
    // Goes through the objects the last layout placed. A control kept for the other layout is
    // therefore missing from the list, so its size is not checked either.
    for (GameObject* o : s.ui.LaidOutObjects()) {
        const auto* c = o->GetComponent<engine::Selectable>();
        if (c && c->isActiveAndEnabled()) out.push_back({o, ScreenRect(*o), s.ui.VisibleRectOf(*o)});
    }
    return out;
}

}  // namespace

// Every screen, before and during the match, at every window shape from a phone held
// upright to a large monitor: each control inside the window and over no other, each a
// finger's size, each text fitting its box at its smallest. Upright, near-square and
// short windows take the upright layouts, whose longer screens scroll.
TEST(MenuSceneFile, EveryScreenHasALayoutForEveryWindowShape) {
    menu_test::MenuScene s;
    for (const WindowSize size : kEverySize) {
        for (const std::string& screen : SampleScreenNames()) {
            for (int picks : {0, 2}) {
                // Only the team management screens have players to pick, so the others are checked
                // once per size.
                if (picks && screen.find("team-management") == std::string::npos) continue;
                SCOPED_TRACE(screen + " at " + std::to_string(size.w) + "x" + std::to_string(size.h));
                ASSERT_TRUE(ShowSampleScreen(screen, {picks}));
                s.engine.StepFrame(1.0f / 60.0f);
                s.LayOut(size.w, size.h);
                const std::vector<Shown> controls = ShownControls(s);
                for (std::size_t i = 0; i < controls.size(); ++i) {
                    const Shown& a = controls[i];
                    // Checked before hidden controls are skipped, so a row that is scrolled out of
                    // sight must be big enough too. The smaller side decides.
                    EXPECT_GE(std::min(a.full.width, a.full.height), 48.0f)
                        << PathOf(*a.object) << " is smaller than a finger";
                    if (!a.visible) continue;
                    EXPECT_TRUE(Inside(*a.visible, size)) << PathOf(*a.object) << " lies outside the window";
                    // Uses the full rectangle because the visible one is already cut to its scroll
                    // view and would hide a row that is too wide. Going past the top or bottom is
                    // fine, as scrolling brings that part back.
                    EXPECT_TRUE(InsideAcross(a.full, size)) << PathOf(*a.object) << " runs off the window's side";
                    // Both controls need a visible part, so rows that are scrolled away cannot
                    // collide with the buttons lying where they would be.
                    for (std::size_t j = i + 1; j < controls.size(); ++j) {
                        const Shown& b = controls[j];
                        if (b.visible && !Related(*a.object, *b.object)) {
                            EXPECT_FALSE(Overlap(*a.visible, *b.visible))
                                << PathOf(*a.object) << " covers " << PathOf(*b.object);
                        }
                    }
                }
                for (const engine::Text* t : ShownTexts(s)) {
                    const std::optional<engine::UIRect> visible = s.ui.VisibleRectOf(t->gameObject());
                    if (!visible) continue;
                    SCOPED_TRACE(PathOf(t->gameObject()) + " \"" + t->text() + "\"");
                    EXPECT_TRUE(Inside(*visible, size)) << "lies outside the window";
                    const engine::UIRect& r = ScreenRect(t->gameObject());
                    EXPECT_TRUE(InsideAcross(r, size)) << "runs off the window's side";
                    // Screen pixels for one layout unit, taken from this text's own box. The font
                    // size must be multiplied by it, because the box is compared in pixels.
                    const float scale = r.width / t->gameObject().GetComponent<engine::RectTransform>()->rect().width;
                    const float px = (t->bestFit ? std::min(t->minFontSize, t->fontSize) : t->fontSize) * scale;
                    // With a fixed size and wrapping, the height at the box's width decides.
                    // Otherwise the unbroken width and the height of one line do.
                    if (t->wrap && !t->bestFit) {
                        EXPECT_LE(s.ui.MeasureText(t->text(), px, r.width).y, r.height + 1.0f) << "spills out";
                    } else {
                        EXPECT_LE(s.ui.MeasureText(t->text(), px).x, r.width + 1.0f) << "too wide for its box";
                        EXPECT_LE(px, r.height + 1.0f) << "too tall for its box";
                    }
                }
            }
        }
    }
}

// On a phone held upright the squad lists show a few rows each and the sheets scroll below
// the title bar: moving the focus with the keys down the whole line-up brings every row
// into sight in turn, inside the window and whole.
TEST(MenuSceneFile, TheKeysReachEveryRowOfTheUprightSquadListsAndScrollThemIntoSight) {
    menu_test::MenuScene s;
    ASSERT_TRUE(ShowSampleScreen("team-management"));
    s.engine.StepFrame(1.0f / 60.0f);
    // Upright, so the list's box is shorter than its content, which the check on maxPosition below
    // confirms before the walk begins.
    const WindowSize size{480, 800};
    s.LayOut(size.w, size.h);
    GameObject* first = s.Find(
        "MenuCanvas/PrepareForMatchMainMenu/PreMatchSubMenu/PreMatchTeamManagementSubMenu/"
        "UserTeamManagementWidget/SquadRoot/FirstElevenRoot");
    ASSERT_NE(first, nullptr);
    const auto* list = first->GetComponent<engine::ScrollRect>();
    ASSERT_NE(list, nullptr);
    EXPECT_GT(list->maxPosition(), 0.0f) << "the starting eleven is longer than its upright box";
    // Each row's button, top to bottom: the user's eleven, then the user's substitutes.
    std::vector<const GameObject*> rows;
    // Both lists are found through the common parent, and rows switched off are left out because
    // the focus cannot land on them. Starters come first, so rows[0] is the top of the line-up.
    for (const char* root : {"FirstElevenRoot", "SubstitutesRoot"})
        for (const engine::Transform* row : first->transform().parent()->Find(root)->children())
            if (row->gameObject().activeSelf()) rows.push_back(&row->Find("Button")->gameObject());
    // Eleven starters and seven substitutes. A fixed number keeps the final comparison meaningful,
    // as an empty list would be reached completely without a single step.
    ASSERT_EQ(rows.size(), 18u);
    s.ui.SetFocused(rows[0]->GetComponent<engine::Selectable>());
    // A set, so coming back to a row does not count twice.
    std::set<const GameObject*> reached;
    // Forty steps are more than twice the 18 rows, which leaves room for controls met on the way
    // but ends the loop if the focus gets stuck or goes round in a circle.
    for (int i = 0; i < 40 && reached.size() < rows.size(); ++i) {
        // Laid out again after each move, so the rectangles read below show the scrolled position
        // and not the one before the key press.
        s.ui.Layout();
        const engine::Selectable* f = s.ui.focused();
        ASSERT_NE(f, nullptr);
        // The focus may rest on a control that is no row, such as one between the lists; the walk
        // then simply goes on.
        if (std::find(rows.begin(), rows.end(), &f->gameObject()) != rows.end()) {
            reached.insert(&f->gameObject());
            const std::optional<engine::UIRect> shown = s.ui.VisibleRectOf(f->gameObject());
            ASSERT_TRUE(shown.has_value()) << PathOf(f->gameObject()) << " focused out of sight";
            EXPECT_TRUE(Inside(*shown, size)) << PathOf(f->gameObject());
            // The visible height must equal the full height. A row of 60 pixels with 40 showing is
            // in sight and inside the window, but fails here.
            EXPECT_NEAR(shown->height, ScreenRect(f->gameObject()).height, 0.5f)
                << PathOf(f->gameObject()) << " focused but cut";
        }
        // Moves after the check, so the row focused at the start is counted too.
        s.ui.Navigate(engine::UISystem::NavDirection::Down);
    }
    EXPECT_EQ(reached.size(), rows.size()) << "every row of the line-up is reached";
}
