#pragma once
// The score line shown on banners and menus: away side first, then the home side, e.g.
// "AWY    1-2    HOM". Team names come from the match-day team data.

#include <string>

class MatchManager;

namespace match {

std::string ScoreLineWithShortNames(const MatchManager& matchManager);
std::string ScoreLineWithFullNames(const MatchManager& matchManager);

}  // namespace match
