/*
 * Builds a two-sided table of match figures out of scene objects and refreshes it from the
 * statistics of a match. Building comes first: it creates the heading and one row per figure, and
 * keeps pointers to the texts and images that will change. Showing then creates nothing; it writes
 * names, numbers, colours and bar fills through those pointers, so it can be repeated as the
 * figures change. Both steps walk the same figure table, which ties each row's caption to its
 * numbers. Kit colours pass through a legibility and contrast step before they reach the bars and
 * chips.
 */
#include "game/UI/Widgets/MatchStatisticsWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIRectTransform.h"
#include "engine/ui/UIWidgets.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Managers/MatchManager.h"
#include "game/Managers/MatchStatistics.h"

namespace {

using engine::UIColor;

// The menus' palette: light text on dark cards.
constexpr UIColor kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr UIColor kMuted{0.70f, 0.78f, 0.92f, 1.0f};
constexpr UIColor kTrack{1.0f, 1.0f, 1.0f, 0.10f};
constexpr UIColor kDivider{1.0f, 1.0f, 1.0f, 0.08f};
// Shown for a side whose kit colour would not stand out.
constexpr UIColor kHomeFallback{0.30f, 0.85f, 0.50f, 1.0f};
constexpr UIColor kAwayFallback{0.98f, 0.78f, 0.25f, 1.0f};

// The order here is the order of the rows. Build and Show both index it with the row number, so a
// reordering moves caption and values together.
constexpr MatchFigure kFigures[kMatchFigureCount] = {
    MatchFigure::Possession,      MatchFigure::Shots,   MatchFigure::ShotsOnTarget, MatchFigure::Passes,
    MatchFigure::PassesCompleted, MatchFigure::Tackles, MatchFigure::Corners,       MatchFigure::Saves};

// Pins the object to a fraction of its parent's rectangle. With both offsets zero the anchors
// alone set the size, so the layout follows the parent at any resolution. An existing
// RectTransform is reused rather than a second one added.
engine::RectTransform& Frac(engine::GameObject& o, float x0, float y0, float x1, float y1) {
    auto* rt = o.GetComponent<engine::RectTransform>();
    if (!rt) rt = &o.AddComponent<engine::RectTransform>();
    rt->anchorMin = {x0, y0};
    rt->anchorMax = {x1, y1};
    rt->pivot = {0.5f, 0.5f};
    rt->SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
    return *rt;
}

engine::GameObject& Child(engine::GameObject& parent, const std::string& name, float x0, float y0, float x1, float y1) {
    engine::GameObject& o = parent.scene().CreateGameObject(name, &parent.transform());
    Frac(o, x0, y0, x1, y1);
    return o;
}

engine::Text& AddText(engine::GameObject& o, float size, const UIColor& colour, engine::TextAnchor alignment) {
    auto& t = o.AddComponent<engine::Text>();
    t.fontSize = size;
    t.SetColor(colour);
    t.alignment = alignment;
    t.wrap = false;
    t.bestFit = true;
    // Never below what a phone held at arm's length shows legibly.
    t.minFontSize = std::max(18.0f, size * 0.75f);
    return t;
}

engine::Image& AddImage(engine::GameObject& o, const UIColor& colour, const char* sprite) {
    auto& i = o.AddComponent<engine::Image>();
    i.SetColor(colour);
    i.sprite = sprite;
    i.raycastTarget = false;
    return i;
}

// y0 and y1 are fractions of the parent. Within the row the texts take 0 to 0.62 and the track
// 0.64 to 0.92, which leaves a gap before the next row.
MatchStatisticsWidget::FigureRow BuildRow(engine::GameObject& parent, MatchFigure figure, float y0, float y1) {
    MatchStatisticsWidget::FigureRow row;
    engine::GameObject& o =
        Child(parent, std::string("Figure") + std::to_string(static_cast<int>(figure)), 0.0f, y0, 1.0f, y1);
    row.Root = &o;
    row.HomeValue =
        &AddText(Child(o, "HomeValue", 0.0f, 0.0f, 0.22f, 0.62f), 24.0f, kWhite, engine::TextAnchor::MiddleLeft);
    row.Caption =
        &AddText(Child(o, "Caption", 0.22f, 0.0f, 0.78f, 0.62f), 20.0f, kMuted, engine::TextAnchor::MiddleCenter);
    row.Caption->SetText(MatchFigureCaption(figure));
    row.AwayValue =
        &AddText(Child(o, "AwayValue", 0.78f, 0.0f, 1.0f, 0.62f), 24.0f, kWhite, engine::TextAnchor::MiddleRight);
    engine::GameObject& track = Child(o, "Track", 0.0f, 0.64f, 1.0f, 0.92f);
    AddImage(track, kTrack, "rounded");
    // Both bars cover the whole track; the fill amount, not the rectangle, decides how much of
    // each is seen.
    row.HomeBar = &AddImage(Child(track, "HomeBar", 0.0f, 0.0f, 1.0f, 1.0f), kHomeFallback, "rounded");
    row.AwayBar = &AddImage(Child(track, "AwayBar", 0.0f, 0.0f, 1.0f, 1.0f), kAwayFallback, "rounded");
    for (engine::Image* bar : {row.HomeBar, row.AwayBar}) {
        bar->type = engine::Image::Type::Filled;
        bar->fillMethod = engine::Image::FillMethod::Horizontal;
        bar->SetFillAmount(0.0f);
    }
    // Opposite origins make the bars grow towards each other, so shares that add up to 1 meet
    // without overlapping.
    row.HomeBar->fillOrigin = 0;
    row.AwayBar->fillOrigin = 1;
    return row;
}

float Luminance(const UIColor& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }
// Sum of the channel differences, alpha ignored: 0 for equal colours, 3 between black and white.
float Difference(const UIColor& a, const UIColor& b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

// A kit colour lightened, if need be, until it shows on the dark card.
UIColor Visible(UIColor c) {
    constexpr float kLeast = 0.38f;
    c.a = 1.0f;
    const float l = Luminance(c);
    if (l >= kLeast) return c;
    // Blending towards white by t raises the luminance linearly, to l + (1 - l) * t, so this t
    // lands exactly on kLeast. Black has l = 0 and t = 0.38 and becomes a 0.38 grey. The early
    // return above keeps l below kLeast, so the divisor can't reach zero.
    const float t = (kLeast - l) / (1.0f - l);
    return {c.r + (1.0f - c.r) * t, c.g + (1.0f - c.g) * t, c.b + (1.0f - c.b) * t, 1.0f};
}

// The bars' colours: the kits' own, visible on the card; of two kits too alike the away
// side takes a colour of its own.
std::pair<UIColor, UIColor> BarColours(const UIColor& homeKit, const UIColor& awayKit) {
    const UIColor home = Visible(homeKit);
    UIColor away = Visible(awayKit);
    // The home colour is kept and only the away one gives way. Two white kits differ by 0, and
    // white is 0.99 from kAwayFallback, so away takes that. The two fallbacks are 1.00 apart, so a
    // home colour within 0.45 of the first is at least 0.55 from the second. Changing either
    // constant means checking this again.
    if (Difference(home, away) < 0.45f) away = Difference(home, kAwayFallback) >= 0.45f ? kAwayFallback : kHomeFallback;
    return {home, away};
}

}  // namespace

const char* MatchFigureCaption(MatchFigure figure) {
    switch (figure) {
        case MatchFigure::Possession:
            return "Possession";
        case MatchFigure::Shots:
            return "Shots";
        case MatchFigure::ShotsOnTarget:
            return "Shots on target";
        case MatchFigure::Passes:
            return "Passes";
        case MatchFigure::PassesCompleted:
            return "Passes completed";
        case MatchFigure::Tackles:
            return "Tackles";
        case MatchFigure::Corners:
            return "Corners";
        case MatchFigure::Saves:
            return "Saves";
    }
    // Reached only by a value outside the listed enumerators.
    return "";
}

std::pair<int, int> MatchFigureValues(const TeamMatchStatistics& h, const TeamMatchStatistics& a, MatchFigure figure) {
    switch (figure) {
        case MatchFigure::Possession: {
            const double total = h.possessionSeconds + a.possessionSeconds;
            // Before anyone has had the ball both sides read 0, which also avoids dividing by
            // zero.
            if (total <= 0.0) return {0, 0};
            const int home = static_cast<int>(std::lround(h.possessionSeconds / total * 100.0));
            // The remainder, not a second rounding, keeps the sum at 100: shares of 12.5 and 87.5
            // give 13 and 87, where rounding both would give 13 and 88.
            return {home, 100 - home};
        }
        case MatchFigure::Shots:
            return {h.shots, a.shots};
        case MatchFigure::ShotsOnTarget:
            return {h.shotsOnTarget, a.shotsOnTarget};
        case MatchFigure::Passes:
            return {h.passes, a.passes};
        case MatchFigure::PassesCompleted:
            return {h.passesCompleted, a.passesCompleted};
        case MatchFigure::Tackles:
            return {h.tackles, a.tackles};
        case MatchFigure::Corners:
            return {h.corners, a.corners};
        case MatchFigure::Saves:
            return {h.saves, a.saves};
    }
    return {0, 0};
}

MatchStatisticsWidget MatchStatisticsWidget::Build(engine::GameObject& parent) {
    MatchStatisticsWidget w;
    engine::GameObject& root = Child(parent, "MatchStatisticsWidget", 0.0f, 0.0f, 1.0f, 1.0f);
    w.Root = &root;
    // A heading line with the two names, then the figures in equal rows.
    constexpr float kRows = kMatchFigureCount + 1.2f;
    // Heights are counted in row units, the heading taking 1.2 of them. With eight figures kRows
    // is 9.2 and the heading ends at about 0.13.
    constexpr float kHeading = 1.2f / kRows;
    engine::GameObject& heading = Child(root, "Heading", 0.0f, 0.0f, 1.0f, kHeading);
    // Each name beside a chip of its side's bar colour.
    constexpr float kChip = 16.0f, kChipGap = 10.0f;
    engine::GameObject& homeChip = heading.scene().CreateGameObject("HomeChip", &heading.transform());
    // The chip keeps a fixed size at the heading's edge; 0.4 is the middle of the names' band, 0
    // to 0.8.
    homeChip.AddComponent<engine::RectTransform>().Place({0.0f, 0.4f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {kChip, kChip});
    w.HomeChip = &AddImage(homeChip, kHomeFallback, "rounded");
    engine::GameObject& awayChip = heading.scene().CreateGameObject("AwayChip", &heading.transform());
    awayChip.AddComponent<engine::RectTransform>().Place({1.0f, 0.4f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {kChip, kChip});
    w.AwayChip = &AddImage(awayChip, kAwayFallback, "rounded");
    engine::GameObject& homeName = Child(heading, "HomeName", 0.0f, 0.0f, 0.5f, 0.8f);
    // Starts the name 26 units in, clear of the chip, and stops it 4 short of the centre, so long
    // names stay 8 apart.
    homeName.GetComponent<engine::RectTransform>()->SetOffsets({kChip + kChipGap, 0.0f}, {-4.0f, 0.0f});
    w.HomeName = &AddText(homeName, 24.0f, kWhite, engine::TextAnchor::MiddleLeft);
    engine::GameObject& awayName = Child(heading, "AwayName", 0.5f, 0.0f, 1.0f, 0.8f);
    awayName.GetComponent<engine::RectTransform>()->SetOffsets({4.0f, 0.0f}, {-(kChip + kChipGap), 0.0f});
    w.AwayName = &AddText(awayName, 24.0f, kWhite, engine::TextAnchor::MiddleRight);
    AddImage(Child(heading, "Divider", 0.0f, 0.9f, 1.0f, 0.94f), kDivider, "");
    for (std::size_t i = 0; i < kMatchFigureCount; ++i) {
        const float y0 = kHeading + static_cast<float>(i) / kRows;
        // Each row fills 0.06 to 0.96 of its unit, leaving a tenth as spacing. With eight figures
        // the last one ends at 9.16 / 9.2, just inside the root.
        w.Figures[i] = BuildRow(root, kFigures[i], y0 + 0.06f / kRows, y0 + 0.96f / kRows);
    }
    return w;
}

// Each widget pointer is tested before use, so a widget with parts left null still updates the
// others.
void MatchStatisticsWidget::Show(const TeamMatchStatistics& homeFigures, const TeamMatchStatistics& awayFigures,
                                 const Side& home, const Side& away) {
    if (HomeName) HomeName->SetText(home.Name);
    if (AwayName) AwayName->SetText(away.Name);
    const auto [homeColour, awayColour] = BarColours(home.Colour, away.Colour);
    if (HomeChip) HomeChip->SetColor(homeColour);
    if (AwayChip) AwayChip->SetColor(awayColour);
    for (std::size_t i = 0; i < kMatchFigureCount; ++i) {
        FigureRow& row = Figures[i];
        const auto [h, a] = MatchFigureValues(homeFigures, awayFigures, kFigures[i]);
        const char* unit = kFigures[i] == MatchFigure::Possession ? "%" : "";
        // The side ahead on the figure in white, the other muted.
        if (row.HomeValue) {
            row.HomeValue->SetText(std::to_string(h) + unit);
            // Both comparisons include equality, so a draw, 0 to 0 included, shows both numbers in
            // white.
            row.HomeValue->SetColor(h >= a ? kWhite : kMuted);
        }
        if (row.AwayValue) {
            row.AwayValue->SetText(std::to_string(a) + unit);
            row.AwayValue->SetColor(a >= h ? kWhite : kMuted);
        }
        // Nothing to share yet: an empty track.
        const float total = static_cast<float>(h + a);
        const float homeShare = total > 0.0f ? static_cast<float>(h) / total : 0.0f;
        // Taken as the complement so the bars fill the track exactly: 6 shots to 4 give 0.6 and
        // 0.4.
        const float awayShare = total > 0.0f ? 1.0f - homeShare : 0.0f;
        if (row.HomeBar) {
            row.HomeBar->SetColor(homeColour);
            row.HomeBar->SetFillAmount(homeShare);
        }
        if (row.AwayBar) {
            row.AwayBar->SetColor(awayColour);
            row.AwayBar->SetFillAmount(awayShare);
        }
    }
}

// Gathers names and kit colours from the match and hands over to the other overload. A side
// without a team gets a default Side, while its figures are still shown.
void MatchStatisticsWidget::Show(const MatchStatistics& statistics, const MatchManager& match) {
    auto side = [](const InGameScriptableTeam* team) {
        if (!team) return Side{};
        const ::Color& c = team->Kit().Color();
        return Side{team->Name(), UIColor{c.r, c.g, c.b, 1.0f}};
    };
    Show(statistics.Side(MatchStatistics::kHome), statistics.Side(MatchStatistics::kAway), side(match.HomeTeamData()),
         side(match.AwayTeamData()));
}
