#pragma once
// The ids of the authored sound table (data/sounds.json) that game code plays.

namespace sound_ids {
inline constexpr int MenuMusic = 1;
inline constexpr int MatchAmbience = 2;
inline constexpr int GoalCheer = 3;
inline constexpr int BallKick = 4;
inline constexpr int ButtonClick = 5;
inline constexpr int KickOffWhistle = 6;
inline constexpr int WalkOutTheme = 7;
inline constexpr int KickOffCrowd = 8;
}  // namespace sound_ids
