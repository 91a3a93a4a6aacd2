#pragma once
// Reads the selectable teams (data/teams.json).
//
// {"Teams": [ {
//    "Name": "Harbour Rovers", "ShortName": "HRV",
//    "Icon": <image>, "Flag": <image>, "FlagSprite": <image, optional: the Flag>,
//    "PreviewCharacterKit": <kit look, optional: the first kit's outfield look>,
//    "PreviewCharacterSkin": <colour>, "PreviewCharacterHairMeshName": "Hair_Short",
//    "FormationType": "FourFourTwo", "AttackType": "Normal", "DefenceType": "High",
//    "LeftSideCornerKickTaker": 5, "LeftSideThrowInTake": 1,
//    "RightSideCornerKickTaker": 8, "RightSideThrowInTake": 4,
//    "Kits": [ {"Name": "Home", "Color": "#1d3f8a", "ImgIcon": <image>,
//               "InFieldPlayerKit": <kit look>, "GoalKeeperKit": <kit look>,
//               "PreviewCharacterKit": <kit look, optional: the outfield look; null:
//                                       the kit has no preview look>} ... ],
//    "Players": [ {"Id": 1, "Firstname": "...", "Lastname": "...", "KitName": "...",
//                  "KitNumber": "1", "PlayerPosition": "GK", "CanJoinCornerKick": false,
//                  "Ratings": {"Accuracy": 0.5, "DiveSpeed": 0.8, "GoalKeeping": 0.85,
//                              "JumpDistance": 0.8, "JumpHeight": 0.7, "Power": 0.6,
//                              "Reach": 0.9, "Speed": 0.5, "Tackling": 0.3}} ... ]
// } ... ]}
// <image>: {"Sprite": "badge_hrv" (optional), "Shape": "shield", "Primary": <colour>,
//           "Secondary": <colour, optional>, "Label": "HR" (optional)}
// <kit look>: {"Pattern": "plain|stripes|hoops|halves|sash", "Base": <colour>,
//              "Second": <colour, optional>, "Shorts": <colour>, "Socks": <colour>}
// <colour>: "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0 to 1.
//
// Checked: at least one team, unique short names, at least two kits, a squad of at least
// eleven with a goalkeeper first, unique ids and shirt numbers, every rating present and in
// 0 to 1 (goalkeeping above 0), set-piece takers inside the squad, no unknown members.
// Anything else throws engine::ContentError naming the file and the entry.

#include <string>

#include "game/Data/TeamsCollection.h"

TeamsCollection ParseTeamsCollection(const std::string& text, const std::string& fileName);
TeamsCollection LoadTeamsCollection(const std::string& path);
