// What the menus and the team-management widgets of the authored menu scene do with the
// content they are given: the title bar, the pre-match team sheets, the squad, formation
// and tactics pages, rows cloned from their templates answering for themselves, and the
// pictures drawn from looks and formations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIRectTransform.h"
#include "engine/ui/UIWidgets.h"
#include "game/Data/Appearance.h"
#include "game/Data/ScriptableTeam.h"
#include "game/Entities/Formation.h"
#include "game/Fixtures/MenuScene.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/FormationManager.h"
#include "game/Managers/GraphicsManager.h"
#include "game/UI/ImageLookView.h"
#include "game/UI/MenuManager.h"
#include "game/UI/Menus/PrepareForMatchMainMenu.h"
#include "game/UI/Menus/UtilityMainMenu.h"
#include "game/UI/Widgets/ListRows.h"
#include "game/Utilities/EnumNames.h"

using engine::GameObject;

namespace {

// Shared fixture for the widget tests. GoogleTest builds a new fixture object for each test, so
// each one starts from its own menu scene and nothing a test toggles, fills or clicks carries over
// to the next. The accessors walk down from the graphics manager on each call instead of keeping
// pointers.
class MenuWidgetsTest : public ::testing::Test {
protected:
    PrepareForMatchMainMenu& Prep() { return *s.graphics->PrepareForMatchMainMenu(); }
    PreMatchSubMenu& Pre() { return Prep().PreMatchSubMenu; }
    TeamManagementWidget& UserWidget() { return Pre().PreMatchTeamManagementSubMenu.UserTeamManagementWidget; }
    TeamManagementWidget& CpuWidget() { return Pre().PreMatchTeamManagementSubMenu.CpuTeamManagementWidget; }

    // Shows the team-management screen with one widget's page, as the screen shows it.
    void ShowTeamManagement(GameObject* page) {
        // The order runs from the outside in: the menu is enabled, its sub-menus and those of the
        // pre-match screen are hidden, and then only the chain down to the wanted page is switched
        // on. Activating the page before the two disabling calls could leave it hidden again, and
        // a click aimed at its controls would then miss.
        MenuManager& menus = *s.graphics->MenuManager();
        menus.EnableMenu(Prep().ID);
        Prep().DisableAllSubMenus();
        Pre().DisableAllSubMenus();
        Pre().Root()->SetActive(true);
        Pre().PreMatchTeamManagementSubMenu.Root()->SetActive(true);
        page->SetActive(true);
    }

    // A click where a person would click: the centre of the control on a laid-out screen.
    bool ClickCentre(const GameObject& o) {
        // Layout has to run before the rectangle is read, because tests create rows and switch
        // pages on just before clicking, and the rectangle must reflect that state at 1280 by 720.
        s.LayOut(1280, 720);
        const engine::UIRect r = o.GetComponent<engine::RectTransform>()->screenRect();
        // The click is sent to a screen point, not to the object, so the result depends on what
        // lies at that point. Tests that want to bypass the screen call Click() on the button
        // directly.
        return s.ui.ClickAt(r.center().x, r.center().y);
    }

    const std::vector<Formation*>& Formations() { return s.formations->Formations(); }

    // Players and formation positions are paired by index: player i of the team takes position i
    // of the team's own formation. This only makes sense for the starters, 0 to 10.
    std::string RoleOf(const ScriptableTeam& team, int i) {
        return s.formations->GetFormation(team.FormationType())->GetPosition(i);
    }

    menu_test::MenuScene s;
};

// Reads one text from each row, with the member pointer choosing which one, so that a whole column
// can be compared before and after an action.
std::vector<std::string> Texts(const std::vector<PlayerItem002*>& rows, engine::Text* PlayerItem002::*field) {
    std::vector<std::string> out;
    for (const PlayerItem002* r : rows) out.push_back((r->*field)->text());
    return out;
}

}  // namespace

TEST_F(MenuWidgetsTest, TheTitleBarShowsItsHeadingInCapitalsAndOnlyTheButtonsItIsGiven) {
    UtilityMainMenu& bar = *s.graphics->UtilityMainMenu();
    s.graphics->MenuManager()->EnableMenu(bar.ID);
    // The counters tell handlers apart: the first back handler adds 1 and the second adds 10.
    // After one click on each the total is 11, whereas a first handler that was still attached
    // would make it 12.
    int back = 0, next = 0;
    bar.Init(
        true, true, "Select Teams", [&] { ++back; }, [&] { ++next; });
    EXPECT_EQ(bar._txtHeading->text(), "SELECT TEAMS");
    EXPECT_TRUE(ClickCentre(bar._btnContinue->gameObject()));
    EXPECT_TRUE(ClickCentre(bar._btnBack->gameObject()));
    EXPECT_EQ(back, 1);
    EXPECT_EQ(next, 1);

    // The next screen has no continue: its button goes, and with it the old handler.
    bar.Init(true, false, "Match Settings", [&] { back += 10; }, {});
    EXPECT_EQ(bar._txtHeading->text(), "MATCH SETTINGS");
    EXPECT_FALSE(bar._btnContinue->gameObject().activeSelf());
    // The hidden button is shown again before it is pressed, so that an unchanged count can't be
    // put down to the button merely being inactive.
    bar._btnContinue->gameObject().SetActive(true);
    bar._btnContinue->Click();
    EXPECT_EQ(next, 1) << "the continue button kept a handler";
    EXPECT_TRUE(ClickCentre(bar._btnBack->gameObject()));
    EXPECT_EQ(back, 11) << "only the new back handler runs";
}

TEST_F(MenuWidgetsTest, ThePreMatchTeamSheetsListAtMostTheFirstElevenWithTheirRoles) {
    ScriptableTeam shortSquad = s.Team(2);
    // Only the local team object is cut to seven players, which gives a squad with fewer players
    // than the formation has positions. The list must then stop at seven rows instead of running
    // on to eleven.
    shortSquad.Players().resize(7);
    const ScriptableTeam& full = s.Team(1);
    auto& info = Pre().PreMatchMatchInfoSubMenu;
    // The second round repeats the same fill to show that Init replaces rows instead of adding to
    // them. If the old ones stayed, the counts would be 22 and 14 instead of 11 and 7.
    for (int round = 0; round < 2; ++round) {
        info.Init("4", "Hard", full, shortSquad);
        s.engine.StepFrame(1.0f / 60.0f);  // the rows of the last fill are gone at the frame's end
        EXPECT_EQ(info._txtHalfLength->text(), "4mins");
        EXPECT_EQ(info._txtMatchDifficulty->text(), "Hard");
        EXPECT_EQ(info._cpuTeamInfo._teamName->text(), full.Name());
        EXPECT_EQ(info._userTeamInfo._teamName->text(), shortSquad.Name());
        EXPECT_EQ(ShownLookLabel(*info._cpuTeamInfo._icon), full.Icon().Label) << "the badge";
        const auto cpuRows = rows::Rows(info._cpuTeamInfo._playerItemsRoot, info._cpuTeamInfo._playerItemPrefab);
        const auto userRows = rows::Rows(info._userTeamInfo._playerItemsRoot, info._userTeamInfo._playerItemPrefab);
        ASSERT_EQ(cpuRows.size(), 11u) << "round " << round;
        ASSERT_EQ(userRows.size(), 7u) << "round " << round;
        for (int i = 0; i < 11; ++i) {
            EXPECT_EQ(cpuRows[i]->Name->text(), full.Players()[i].KitName());
            EXPECT_EQ(cpuRows[i]->Role->text(), RoleOf(full, i));
            // Compares addresses, so it proves that the text hangs directly under this very row. A
            // clone whose field still pointed into the template would fail here even if the words
            // happened to match.
            EXPECT_EQ(&cpuRows[i]->Name->gameObject().transform().parent()->gameObject(), &cpuRows[i]->gameObject())
                << "a row's texts are its own, not the template's";
        }
        EXPECT_EQ(userRows[6]->Name->text(), shortSquad.Players()[6].KitName());
    }
}

TEST_F(MenuWidgetsTest, TheSquadPageListsStartersAndBenchAndHandsOverTheRowThatWasClicked) {
    const ScriptableTeam& team = s.Team(0);
    // The fixed numbers below rest on this size: 18 players split into 11 starters and 7 on the
    // bench. The assertion stops the test before a different squad could send an index out of
    // range.
    ASSERT_EQ(team.Players().size(), 18u);
    std::vector<PlayerItem002*> clicked;
    int swaps = 0;
    TeamManagementWidget& w = UserWidget();
    w.DisableChildren();
    // The handlers are positional: formation chosen, formation tab, squad tab, tactics tab, next
    // attack, next defence, previous attack, previous defence, row clicked, swap. Only the last
    // two are supplied here, so a miscounted empty argument would attach them to the wrong
    // control.
    w.Init(
        team, Formations(), {}, {}, {}, {}, {}, {}, {}, {}, [&](PlayerItem002& row) { clicked.push_back(&row); },
        [&] { ++swaps; });
    SquadManagementWidget& squad = w.SquadManagementWidget;
    const auto starters = rows::Rows(squad.FirstElevenRoot, squad._playerItemPrefab);
    const auto bench = rows::Rows(squad.SubstitutesRoot, squad._playerItemPrefab);
    ASSERT_EQ(starters.size(), 11u);
    ASSERT_EQ(bench.size(), 7u);
    for (int i = 0; i < 18; ++i) {
        const PlayerDto& p = team.Players()[i];
        // Maps the squad index to its list: 10 is the last starter, 11 becomes bench row 0 and 17
        // becomes bench row 6.
        const PlayerItem002& row = i < 11 ? *starters[i] : *bench[i - 11];
        SCOPED_TRACE(p.KitName());
        EXPECT_EQ(row.Id->text(), std::to_string(p.Id()));
        EXPECT_EQ(row.KitNumber->text(), p.KitNumber());
        EXPECT_EQ(row.Name->text(), p.KitName());
        // A starter shows the role of the formation position he fills, while a substitute fills
        // none and shows his own preferred position instead.
        EXPECT_EQ(row.Role->text(), i < 11 ? RoleOf(team, i) : std::string(EnumToString(p.PlayerPosition())));
        EXPECT_FALSE(row.CheckMark->activeSelf());
        EXPECT_EQ(row.CheckMark->name(), "CheckMark");
    }
    EXPECT_FALSE(squad.SwapButton->gameObject().activeSelf()) << "no swap before two picks";

    // Clicking a row on the screen hands over that row, whichever list it is in.
    ShowTeamManagement(w.SquadRoot);
    EXPECT_TRUE(ClickCentre(starters[3]->Button->gameObject()));
    EXPECT_TRUE(ClickCentre(bench[5]->Button->gameObject()));
    ASSERT_EQ(clicked.size(), 2u);
    EXPECT_EQ(clicked[0], starters[3]);
    EXPECT_EQ(clicked[1], bench[5]);
    // Its check mark shows over the row without swallowing the next click.
    clicked[0]->CheckMark->SetActive(true);
    EXPECT_TRUE(ClickCentre(starters[3]->Button->gameObject()));
    EXPECT_EQ(clicked.size(), 3u);
    // The click handler in this test only records rows, so nothing has brought the swap button
    // back since Init hid it. It has to be shown by hand before it can be clicked.
    squad.SwapButton->gameObject().SetActive(true);
    EXPECT_TRUE(ClickCentre(squad.SwapButton->gameObject()));
    EXPECT_EQ(swaps, 1);

    // A rebuild empties both lists of the old rows and hides the swap button again.
    w.Init(team, Formations(), {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
    // The old rows last until the end of the frame, so counting before this step would include
    // them. From here on the earlier starters, bench and clicked pointers must not be used, which
    // is why the rows are fetched afresh below.
    s.engine.StepFrame(1.0f / 60.0f);
    EXPECT_EQ(rows::Rows(squad.FirstElevenRoot, squad._playerItemPrefab).size(), 11u);
    EXPECT_EQ(rows::Rows(squad.SubstitutesRoot, squad._playerItemPrefab).size(), 7u);
    EXPECT_FALSE(squad.SwapButton->gameObject().activeSelf());
    for (const PlayerItem002* r : rows::Rows(squad.FirstElevenRoot, squad._playerItemPrefab))
        EXPECT_FALSE(r->CheckMark->activeSelf());
}

TEST_F(MenuWidgetsTest, TheFormationPageMarksTheTeamsFormationAndReportsAnotherChoiceOnce) {
    const ScriptableTeam& team = s.Team(0);
    std::vector<std::string> chosen;
    TeamManagementWidget& w = UserWidget();
    w.DisableChildren();
    w.Init(team, Formations(), [&](const std::string& id) { chosen.push_back(id); }, {}, {}, {}, {}, {}, {}, {}, {},
           {});
    FormationManagementWidget& f = w.FormationManagementWidget;
    const auto items = rows::Rows(f._formationsRoot, f._formationItemPrefab);
    ASSERT_EQ(items.size(), Formations().size());
    // The value items.size() stands for "no other formation found". The loop leaves the index of
    // the last formation that isn't the team's, and the later assertion checks it before it is
    // used as an index.
    std::size_t on = 0, other = items.size();
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->FormationName->text(), Formations()[i]->FormationName()) << "the manager's order";
        const bool mine = Formations()[i]->FormationType() == team.FormationType();
        EXPECT_EQ(items[i]->ItemToggle->isOn(), mine) << items[i]->FormationName->text();
        // Adds 1 for each toggle that is on, so the total of 1 after the loop shows that exactly
        // one item is marked.
        on += items[i]->ItemToggle->isOn();
        if (!mine) other = i;
        EXPECT_EQ(ShownFormationDots(*items[i]->Icon).size(), 11u) << "each item shows its diagram";
    }
    EXPECT_EQ(on, 1u);
    EXPECT_TRUE(chosen.empty()) << "setting up calls nothing";
    const Formation& current = *s.formations->GetFormation(team.FormationType());
    EXPECT_EQ(f._currFormationNameText->text(), current.FormationName());
    EXPECT_EQ(ShownFormationDots(*f._currFormationIcon).size(), 11u);

    ASSERT_LT(other, items.size());
    ShowTeamManagement(w.FormationRoot);
    EXPECT_TRUE(ClickCentre(items[other]->ItemToggle->gameObject()));
    // One click changes two toggles, the new one going on and the old one going off. Only the
    // first may report, otherwise there would be two entries here.
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], EnumToString(Formations()[other]->FormationType()));
    for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->ItemToggle->isOn(), i == other);
}

TEST_F(MenuWidgetsTest, TabsCallTheirActionWhenTurnedOnAndTheReadOnlyWidgetIgnoresClicks) {
    const ScriptableTeam& team = s.Team(1);
    std::vector<std::string> calls;
    TeamManagementWidget& mine = UserWidget();
    mine.DisableChildren();
    mine.Init(
        team, Formations(), {}, [&] { calls.push_back("formation"); }, [&] { calls.push_back("squad"); },
        [&] { calls.push_back("tactics"); }, [&] { calls.push_back("next attack"); },
        [&] { calls.push_back("next defence"); }, [&] { calls.push_back("prev attack"); },
        [&] { calls.push_back("prev defence"); }, {}, {});
    // Three changes give two calls: tactics on reports, squad on reports while tactics goes off
    // silently, and squad off is silent too.
    mine.TglTactics->SetIsOn(true);
    mine.TglSquad->SetIsOn(true);  // the tactics tab turns off: no call for that
    mine.TglSquad->SetIsOn(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"tactics", "squad"}));
    const auto& tactics = mine._tacticsManagementWidget;
    EXPECT_EQ(tactics._attackTacticSetting.TextCurrTactic->text(), EnumToString(team.AttackType()));
    EXPECT_EQ(tactics._defenceTacticSetting.TextCurrTactic->text(), EnumToString(team.DefenceType()));
    // Emptied so that the next comparison sees only the four arrow buttons. The handlers hold this
    // vector by reference and keep writing to it.
    calls.clear();
    ShowTeamManagement(mine.TacticsRoot);
    // The buttons are pressed in the same order as their handlers were passed to Init, so two
    // handlers wired the wrong way round would show up as swapped names.
    for (engine::Button* b : {tactics._attackTacticSetting.BtnNextButton, tactics._defenceTacticSetting.BtnNextButton,
                              tactics._attackTacticSetting.BtnPrevButton, tactics._defenceTacticSetting.BtnPrevButton})
        EXPECT_TRUE(ClickCentre(b->gameObject()));
    EXPECT_EQ(calls, (std::vector<std::string>{"next attack", "next defence", "prev attack", "prev defence"}));

    // The opponent's widget, given no handlers: its rows and buttons do nothing.
    TeamManagementWidget& theirs = CpuWidget();
    theirs.DisableChildren();
    theirs.Init(s.Team(0), Formations(), {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
    EXPECT_EQ(theirs._teamName->text(), s.Team(0).Name());
    theirs.SquadRoot->SetActive(true);
    theirs.TacticsRoot->SetActive(true);
    const auto rowsShown =
        rows::Rows(theirs.SquadManagementWidget.FirstElevenRoot, theirs.SquadManagementWidget._playerItemPrefab);
    ASSERT_EQ(rowsShown.size(), 11u);
    const std::vector<std::string> before = Texts(rowsShown, &PlayerItem002::Name);
    // Click() is called directly, and it must still report true although the widget was given no
    // handler. What is being tested is that the press has no effect, not that the button refuses
    // it.
    EXPECT_TRUE(rowsShown[0]->Button->Click());
    EXPECT_TRUE(theirs._tacticsManagementWidget._attackTacticSetting.BtnNextButton->Click());
    EXPECT_EQ(Texts(rowsShown, &PlayerItem002::Name), before);
    EXPECT_FALSE(rowsShown[0]->CheckMark->activeSelf());
    // The four entries are the ones left from the arrow buttons above. The vector is deliberately
    // not cleared in between, so a fifth would mean that this widget had reached the other one's
    // handlers.
    EXPECT_TRUE(calls.size() == 4u) << "the other widget's handlers were not reached";

    // Hiding the children hides the pages and turns every tab off.
    theirs.TglFormation->SetIsOn(true);
    theirs.DisableChildren();
    for (GameObject* page : {theirs.FormationRoot, theirs.SquadRoot, theirs.TacticsRoot})
        EXPECT_FALSE(page->activeSelf());
    for (engine::Toggle* tab : {theirs.TglFormation, theirs.TglSquad, theirs.TglTactics}) EXPECT_FALSE(tab->isOn());
}

// ---------------------------------------------------------------- pictures

namespace {

// A small stand-alone scene for the drawing functions: one image under a canvas, plus a formation
// manager with its templates loaded. Both raw pointers refer to components owned by the scene and
// are valid only as long as this object lives.
struct PictureScene {
    PictureScene() {
        GameObject& canvas = scene.CreateGameObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        GameObject& o = scene.CreateGameObject("Picture", &canvas.transform());
        o.AddComponent<engine::RectTransform>().sizeDelta = {240, 340};
        image = &o.AddComponent<engine::Image>();
        formations = &scene.CreateGameObject("FormationManager").AddComponent<FormationManager>();
        formations->LoadTemplates();
    }
    // Counts the parts of the drawn look that are switched on, looking them up by path from
    // Look/Part0 to Look/Part39. Missing numbers are skipped and inactive parts don't count, so
    // parts left over from an earlier, larger drawing don't distort the result. A part numbered 40
    // or higher would go unnoticed.
    int ActiveParts() const {
        int n = 0;
        for (int i = 0; i < 40; ++i)
            if (engine::Transform* t = image->transform().Find("Look/Part" + std::to_string(i)))
                n += t->gameObject().activeSelf();
        return n;
    }
    engine::Engine engine;
    // Members are initialised in declaration order, so the engine must stay above this line, which
    // asks it for the scene, and both must be ready before the constructor body runs.
    engine::Scene& scene = engine.scenes().CreateScene("Pictures");
    engine::Image* image = nullptr;
    FormationManager* formations = nullptr;
};

// Gives the middle of the dot's anchors as a fraction of its parent's size, so no layout pass is
// needed. Anchors at 0.4 and 0.6 give 0.5. Offsets from the anchors are not taken into account.
engine::UIVec2 Centre(const GameObject& dot) {
    const auto* rt = dot.GetComponent<engine::RectTransform>();
    return {(rt->anchorMin.x + rt->anchorMax.x) / 2, (rt->anchorMin.y + rt->anchorMax.y) / 2};
}

}  // namespace

TEST(FormationDiagram, OneDotPerPositionStandsWhereThePositionIsOverThePitch) {
    PictureScene p;
    ASSERT_GE(p.formations->Formations().size(), 4u);
    std::vector<std::vector<engine::UIVec2>> layouts;
    // Zero means that no formation has been drawn yet. From the second one on, the child count
    // must equal the previous count, so dots that were added instead of reused would be caught.
    std::size_t children = 0;
    for (const Formation* f : p.formations->Formations()) {
        SCOPED_TRACE(f->FormationName());
        ShowFormationIcon(p.image, *f);
        const auto dots = ShownFormationDots(*p.image);
        ASSERT_EQ(dots.size(), 11u);
        const engine::Transform& root = *f->PositionsCurrentHomeRoot();
        std::vector<engine::UIVec2> at;
        for (int i = 0; i < 11; ++i) {
            // Dot i is checked against child i of the formation's home root, so the dots must keep
            // the order of the positions, not merely cover the same places.
            const engine::UIVec2 expected = FormationDiagramPoint(root.GetChild(i)->localPosition());
            const engine::UIVec2 c = Centre(*dots[i]);
            EXPECT_NEAR(c.x, expected.x, 1e-4f);
            EXPECT_NEAR(c.y, expected.y, 1e-4f);
            EXPECT_TRUE(c.x > 0 && c.x < 1 && c.y > 0 && c.y < 1) << "on the pitch";
            at.push_back(c);
        }
        // The goalkeeper stands nearest the own goal, at the bottom.
        for (int i = 1; i < 11; ++i) EXPECT_GT(at[0].y, at[i].y + 0.15f);
        // Dots are drawn over the pitch: after every part of it.
        const engine::Transform& look = *p.image->transform().Find("Look");
        for (int i = 0; i < look.childCount(); ++i)
            if (look.GetChild(i)->gameObject().name().rfind("Part", 0) == 0) {
                // Later siblings are drawn on top, so each pitch part must have a lower index than
                // the first dot.
                EXPECT_LT(i, dots[0]->transform().GetSiblingIndex());
            }
        layouts.push_back(at);
        // Showing another formation re-places the same dots.
        if (children) {
            EXPECT_EQ(static_cast<std::size_t>(look.childCount()), children);
        }
        children = static_cast<std::size_t>(look.childCount());
    }
    for (std::size_t a = 0; a < layouts.size(); ++a)
        for (std::size_t b = a + 1; b < layouts.size(); ++b) {
            // Sums the sideways and vertical shifts of all eleven dots between two formations.
            // Three dots that each move by 0.11 give 0.33 and pass, while three that move by 0.09
            // give 0.27 and count as looking alike.
            float moved = 0;
            for (int i = 0; i < 11; ++i)
                moved += std::fabs(layouts[a][i].x - layouts[b][i].x) + std::fabs(layouts[a][i].y - layouts[b][i].y);
            EXPECT_GT(moved, 0.3f) << "formations " << a << " and " << b << " look alike";
        }
    // Where the positions stand: the keeper's spot and the forwards' line, and the edges.
    const engine::UIVec2 keeper = FormationDiagramPoint({0, 0, -40});
    // Sideways zero is the middle of the picture, and y grows downwards: depth -40 lands at 0.9
    // near the bottom, and depth 15 further on lands at 0.18 near the top.
    EXPECT_NEAR(keeper.x, 0.5f, 1e-5f);
    EXPECT_NEAR(keeper.y, 0.9f, 1e-5f);
    const engine::UIVec2 winger = FormationDiagramPoint({22, 0, 15});
    // Sideways distance is divided by 56, so 22 to the side gives 0.5 + 0.393, or about 0.893.
    EXPECT_NEAR(winger.x, 0.5f + 22.0f / 56.0f, 1e-5f);
    EXPECT_NEAR(winger.y, 0.18f, 1e-5f);
    const engine::UIVec2 far = FormationDiagramPoint({-100, 0, 200});
    // The point lies far outside the pitch. By the same scale x would be 0.5 - 100/56, about
    // -1.29, so a positive result shows that the function holds points inside the picture.
    EXPECT_GT(far.x, 0.0f);
    EXPECT_GT(far.y, 0.0f);
}

TEST(ImageLooks, KitSwatchesShowTheirPatternAndBadgesTheirInitials) {
    PictureScene p;
    ImageLook look;
    look.Primary = {0.8f, 0.1f, 0.1f, 1};
    look.Secondary = {1, 1, 1, 1};
    look.Shape = "shirt";
    ShowImageLook(p.image, look);
    // The plain shirt sets the baseline. Each pattern must switch on more parts than this, and all
    // are drawn on the same image, so the count reflects the latest drawing only.
    const int plain = p.ActiveParts();
    for (const char* patterned : {"shirt-stripes", "shirt-hoops", "shirt-halves", "shirt-sash"}) {
        look.Shape = patterned;
        ShowImageLook(p.image, look);
        EXPECT_GT(p.ActiveParts(), plain) << patterned;
        EXPECT_TRUE(IsKnownLookShape(patterned));
    }
    // A badge carries its initials; a formation shown before leaves no dots behind.
    ShowFormationIcon(p.image, *p.formations->Formations()[0]);
    look.Shape = "shield";
    look.Label = "HRV";
    ShowImageLook(p.image, look);
    EXPECT_EQ(ShownLookLabel(*p.image), "HRV");
    EXPECT_TRUE(ShownFormationDots(*p.image).empty());
    // Two of these names begin with the known shape "shirt", so the check must compare the whole
    // name and not just its start.
    for (const char* unknown : {"shirt-checks", "shirts", "", "badge"})
        EXPECT_FALSE(IsKnownLookShape(unknown)) << unknown;
}
