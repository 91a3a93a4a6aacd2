// The full-time figures widget, built in code under a place of a canvas: what each row
// says, how the bars share the track, the teams' colours on a dark card, and the layout in
// the smallest place the menus may give it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIRectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidgets.h"
#include "game/Managers/MatchStatistics.h"
#include "game/UI/Widgets/MatchStatisticsWidget.h"

using engine::UIColor;

namespace {

// Green counts most and blue least, as the eye sees them, and the weights add up to 1, so white
// gives 1. The navy kit {0.05, 0.1, 0.3} comes to about 0.10, far under the 0.35 that BarColours
// asks of a bar.
float Luminance(const UIColor& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

class StatisticsWidget : public ::testing::Test {
protected:
    // A 1280 x 720 canvas with a place for the widget of the given size at its centre.
    void Build(float width, float height) {
        // The place must exist before the widget is built under it. The build only makes the rows;
        // a test fills them by calling Show afterwards.
        scene.BeginBuild();
        engine::GameObject& canvas = scene.CreateGameObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        place = &scene.CreateGameObject("Figures", &canvas.transform());
        place->AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {width, height});
        widget = MatchStatisticsWidget::Build(*place);
        scene.EndBuild();
        ui.SetScreenSize(1280, 720);
    }
    // The enum's value is the index, so Figures must keep its rows in the order of MatchFigure.
    // Call Build first.
    const MatchStatisticsWidget::FigureRow& Row(MatchFigure f) { return widget.Figures[static_cast<std::size_t>(f)]; }

    // The engine has to stay the first member: ui and scene are references taken from it while the
    // fixture is constructed, and it is destroyed after the members below it.
    engine::Engine engine;
    engine::UISystem& ui = engine.EmplaceModule<engine::UISystem>();
    engine::Scene& scene = engine.scenes().CreateScene("Menus");
    engine::GameObject* place = nullptr;
    MatchStatisticsWidget widget;
    TeamMatchStatistics home, away;
    MatchStatisticsWidget::Side homeSide{"Harbour Rovers", {0.85f, 0.15f, 0.15f, 1.0f}};
    MatchStatisticsWidget::Side awaySide{"Glenmoor Vale", {0.95f, 0.95f, 0.95f, 1.0f}};
};

struct Values {
    const char* name;
    double homePossession, awayPossession;
    int expectedHome, expectedAway;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Values.
// A failing case is then printed by its name.
void PrintTo(const Values& v, std::ostream* os) { *os << v.name; }

// Separate from the widget's fixture because MatchFigureValues needs no engine or scene.
class PossessionShare : public ::testing::TestWithParam<Values> {};

// Whole percent that add up to 100, or nothing before anyone has had the ball.
TEST_P(PossessionShare, InWholePercentAddingUpToAHundred) {
    const Values& v = GetParam();
    TeamMatchStatistics h, a;
    h.possessionSeconds = v.homePossession;
    a.possessionSeconds = v.awayPossession;
    const auto [home, away] = MatchFigureValues(h, a, MatchFigure::Possession);
    EXPECT_EQ(home, v.expectedHome);
    EXPECT_EQ(away, v.expectedAway);
}

// HalfAPercentEach is the case that rules out rounding each side by itself: 1 of 200 seconds is
// 0.5% and 199 is 99.5%, which would round to 1 and 100. One side has to be 100 less the other.
// NobodyYet has a total of zero, so there is no share to work out.
INSTANTIATE_TEST_SUITE_P(Table, PossessionShare,
                         ::testing::Values(Values{"Even", 30.0, 30.0, 50, 50}, Values{"TwoThirds", 40.0, 20.0, 67, 33},
                                           Values{"HalfAPercentEach", 1.0, 199.0, 1, 99},
                                           Values{"OnlyAway", 0.0, 12.5, 0, 100}, Values{"NobodyYet", 0.0, 0.0, 0, 0}));

TEST_F(StatisticsWidget, EachRowShowsBothValuesAndABarSplitByTheirShares) {
    Build(560.0f, 320.0f);
    home.possessionSeconds = 300.0;
    away.possessionSeconds = 100.0;
    home.shots = 6;
    away.shots = 2;
    home.shotsOnTarget = 1;
    away.shotsOnTarget = 3;
    home.passes = 40;
    home.passesCompleted = 30;
    away.tackles = 5;
    home.saves = 2;
    away.saves = 2;
    widget.Show(home, away, homeSide, awaySide);

    EXPECT_EQ(widget.HomeName->text(), "Harbour Rovers");
    EXPECT_EQ(widget.AwayName->text(), "Glenmoor Vale");
    EXPECT_EQ(Row(MatchFigure::ShotsOnTarget).Caption->text(), "Shots on target");
    EXPECT_EQ(Row(MatchFigure::Possession).HomeValue->text(), "75%");
    EXPECT_EQ(Row(MatchFigure::Possession).AwayValue->text(), "25%");
    EXPECT_EQ(Row(MatchFigure::Shots).HomeValue->text(), "6");
    EXPECT_EQ(Row(MatchFigure::Shots).AwayValue->text(), "2");
    // 6 of the 8 shots, 6 / (6 + 2) = 0.75; the away bar has the other 0.25, so together they fill
    // the track.
    EXPECT_FLOAT_EQ(Row(MatchFigure::Shots).HomeBar->fillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(Row(MatchFigure::Shots).AwayBar->fillAmount(), 0.25f);
    EXPECT_EQ(Row(MatchFigure::Shots).HomeBar->fillOrigin, 0) << "the home share fills from the left";
    EXPECT_EQ(Row(MatchFigure::Shots).AwayBar->fillOrigin, 1) << "the away share from the right";
    EXPECT_FLOAT_EQ(Row(MatchFigure::Passes).HomeBar->fillAmount(), 1.0f) << "40 to 0";
    EXPECT_FLOAT_EQ(Row(MatchFigure::Passes).AwayBar->fillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(Row(MatchFigure::Saves).HomeBar->fillAmount(), 0.5f);
    // Unlike the level 2 to 2 of the saves, which splits the track in halves, a total of zero
    // leaves both bars empty.
    EXPECT_FLOAT_EQ(Row(MatchFigure::Corners).HomeBar->fillAmount(), 0.0f) << "0 to 0: an empty track";
    EXPECT_FLOAT_EQ(Row(MatchFigure::Corners).AwayBar->fillAmount(), 0.0f);
    EXPECT_EQ(Row(MatchFigure::Corners).HomeValue->text(), "0");
    // Who is ahead on a figure reads brighter.
    const auto& onTarget = Row(MatchFigure::ShotsOnTarget);
    EXPECT_GT(Luminance(onTarget.AwayValue->color()), Luminance(onTarget.HomeValue->color()));

    // Shown again later in the match: the new figures replace the old.
    home.shots = 6;
    // The home side keeps its 6 shots, so the move from 0.75 to 0.5 comes from the new total of 12
    // alone.
    away.shots = 6;
    widget.Show(home, away, homeSide, awaySide);
    EXPECT_EQ(Row(MatchFigure::Shots).AwayValue->text(), "6");
    EXPECT_FLOAT_EQ(Row(MatchFigure::Shots).HomeBar->fillAmount(), 0.5f);
}

struct Kits {
    const char* name;
    UIColor home, away;
};
void PrintTo(const Kits& k, std::ostream* os) { *os << k.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one of StatisticsWidget.
class BarColours : public StatisticsWidget, public ::testing::WithParamInterface<Kits> {};

// On the dark card both sides' bars show and stay apart, whatever the kits.
TEST_P(BarColours, BothSidesStandOutAndApart) {
    const Kits& k = GetParam();
    Build(560.0f, 320.0f);
    // All figures are still zero, so the bars are empty; their colours must be set all the same.
    widget.Show(home, away, {"Home", k.home}, {"Away", k.away});
    const UIColor h = Row(MatchFigure::Shots).HomeBar->color();
    const UIColor a = Row(MatchFigure::Shots).AwayBar->color();
    EXPECT_GE(Luminance(h), 0.35f);
    EXPECT_GE(Luminance(a), 0.35f);
    // The sum of the channel differences runs from 0 to 3. The two reds start only 0.05 + 0.02 + 0
    // = 0.07 apart, so the kit colours cannot be used as they are.
    EXPECT_GE(std::abs(h.r - a.r) + std::abs(h.g - a.g) + std::abs(h.b - a.b), 0.45f);
    EXPECT_EQ(widget.HomeChip->color().r, h.r) << "the name's chip is its bars' colour";
    EXPECT_EQ(widget.AwayChip->color().g, a.g);
}

// Navy and black are both too dark for the card, while the two greens are bright enough but nearly
// the same. Red and white differ clearly, yet the red's luminance is only about 0.30.
INSTANTIATE_TEST_SUITE_P(Table, BarColours,
                         ::testing::Values(Kits{"RedAndWhite", {0.85f, 0.15f, 0.15f, 1}, {0.95f, 0.95f, 0.95f, 1}},
                                           Kits{"NavyAndBlack", {0.05f, 0.1f, 0.3f, 1}, {0.02f, 0.02f, 0.02f, 1}},
                                           Kits{"TwoReds", {0.8f, 0.1f, 0.1f, 1}, {0.85f, 0.12f, 0.1f, 1}},
                                           Kits{"BothGreen", {0.3f, 0.85f, 0.5f, 1}, {0.32f, 0.8f, 0.5f, 1}}));

// In the smallest place the menus should give it, 420 x 300 reference pixels: every text
// readable at its smallest size and inside its box, the rows one under the other.
TEST_F(StatisticsWidget, FitsASmallPlaceWithReadableTexts) {
    Build(420.0f, 300.0f);
    home.possessionSeconds = 1.0;
    away.possessionSeconds = 199.0;
    home.passes = 123;
    away.passesCompleted = 100;
    widget.Show(home, away, {"Harbour Rovers", {}}, {"Glenmoor Vale", {}});
    // The rectangles read below are worked out here, so this has to come after Show and before any
    // rect().
    ui.Layout();
    const engine::UIRect& area = place->GetComponent<engine::RectTransform>()->rect();
    float lastBottom = -1.0f;
    const auto texts = widget.Root->GetComponentsInChildren<engine::Text>();
    EXPECT_EQ(texts.size(), 2 + 3 * kMatchFigureCount) << "two names, and a caption and two values a row";
    for (engine::Text* t : texts) {
        SCOPED_TRACE(t->gameObject().name() + " \"" + t->text() + "\"");
        const engine::UIRect& r = t->GetComponent<engine::RectTransform>()->rect();
        // The smaller of the two sizes is the worst case for reading, and the one at which the
        // text must fit its box.
        const float smallest = std::min(t->minFontSize, t->fontSize);
        EXPECT_GE(smallest, 18.0f);
        EXPECT_LE(ui.MeasureText(t->text(), smallest).x, r.width + 1.0f) << "too wide";
        EXPECT_LE(smallest, r.height + 1.0f) << "too tall";
        EXPECT_TRUE(r.x >= area.x - 0.5f && r.xMax() <= area.xMax() + 0.5f && r.y >= area.y - 0.5f &&
                    r.yMax() <= area.yMax() + 0.5f)
            << "outside its place";
    }
    // Here y grows downwards: each row has to start at or below the bottom of the one before it,
    // give or take half a pixel. This relies on Figures running from top to bottom.
    for (const auto& row : widget.Figures) {
        const engine::UIRect& r = row.Root->GetComponent<engine::RectTransform>()->rect();
        EXPECT_GE(r.y, lastBottom - 0.5f) << row.Caption->text() << " overlaps the row above";
        lastBottom = r.yMax();
    }
}

}  // namespace
