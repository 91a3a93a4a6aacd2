#pragma once
// How the match went, for both teams side by side: one row per figure (possession, shots,
// shots on target, passes, passes completed, tackles, corners, saves), the home team's
// value on the left and the away team's on the right, and between them a bar split in the
// teams' colours by each side's share of the figure, so that who had more shows at a
// glance.
//
// The half-time and full-time menus leave an empty place for it; Build makes the widget's
// objects there once, Show fills them whenever the menu comes up.

#include <array>
#include <string>
#include <utility>

#include "engine/ui/UIGeometry.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class MatchManager;
class MatchStatistics;
struct TeamMatchStatistics;

enum class MatchFigure { Possession, Shots, ShotsOnTarget, Passes, PassesCompleted, Tackles, Corners, Saves };
inline constexpr std::size_t kMatchFigureCount = 8;

// "Possession", "Shots", "Shots on target", ...
const char* MatchFigureCaption(MatchFigure figure);
// The home and away values of a figure: possession in whole percent adding up to 100 (0
// and 0 before anyone has had the ball), the others as counted.
std::pair<int, int> MatchFigureValues(const TeamMatchStatistics& home, const TeamMatchStatistics& away,
                                      MatchFigure figure);

class MatchStatisticsWidget {
public:
    struct Side {
        std::string Name;
        engine::UIColor Colour;
    };

    class FigureRow {
    public:
        engine::GameObject* Root = nullptr;
        engine::Text* Caption = nullptr;
        engine::Text* HomeValue = nullptr;
        engine::Text* AwayValue = nullptr;
        // Filled bars over one track: the home share from the left, the away share from
        // the right.
        engine::Image* HomeBar = nullptr;
        engine::Image* AwayBar = nullptr;
    };

    engine::GameObject* Root = nullptr;
    engine::Text* HomeName = nullptr;
    engine::Text* AwayName = nullptr;
    // Beside each name, the colour of that side's bars.
    engine::Image* HomeChip = nullptr;
    engine::Image* AwayChip = nullptr;
    std::array<FigureRow, kMatchFigureCount> Figures{};  // in MatchFigure order

    // Makes the widget's objects as a new child named "MatchStatisticsWidget" filling
    // `parent` (a layout rectangle of the menu), and returns the widget.
    static MatchStatisticsWidget Build(engine::GameObject& parent);

    void Show(const TeamMatchStatistics& homeFigures, const TeamMatchStatistics& awayFigures, const Side& home,
              const Side& away);
    // The match's count, with the names and kit colours of its two teams.
    void Show(const MatchStatistics& statistics, const MatchManager& match);
};
