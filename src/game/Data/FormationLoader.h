#pragma once
// Reads the formation layouts (data/formations.json). Positions are in the team's own
// frame: x across the pitch (-30 to 30, negative on the left looking up-field), z along it
// with the own goal line at z = -45 and the opponent's at z = 45.
//
// {"Formations": [ {"FormationName": "4-4-2", "FormationType": "FourFourTwo",
//    "Icon": <image, see TeamsLoader.h>,
//    "Positions": [ {"Label": "GK", "Attacking": [x, y, z], "Defending": [x, y, z],
//                    "CurrentHome": [x, y, z], "KickOff": [x, y, z],
//                    "KickOffYaw": 0 (optional, degrees; 0 faces up-field)} ... eleven ] } ...]}
//
// Checked: exactly eleven positions, labels that are position names ("GK", "LB", ...),
// unique within the formation, with the goalkeeper first; every marker on the pitch;
// kick-off markers in the own half (z < 0) and outside the centre circle; a team-mate close
// enough to the centre spot for the kick-off pass; exactly one formation per type.

#include <string>
#include <vector>

#include "game/Entities/Formation.h"

// Radius of the centre circle; nobody but the kick-off taker starts inside it.
inline constexpr float kCentreCircleRadius = 9.15f;
// The kick-off pass goes to a team-mate within 20 m of the taker, who stands just beside
// the centre spot; some kick-off marker must lie this close to the centre.
inline constexpr float kKickOffPartnerReach = 18.0f;
// Squad index of the kick-off taker.
inline constexpr int kKickOffTakerIndex = 10;

std::vector<FormationLayout> ParseFormationLayouts(const std::string& text, const std::string& fileName);
std::vector<FormationLayout> LoadFormationLayouts(const std::string& path);
