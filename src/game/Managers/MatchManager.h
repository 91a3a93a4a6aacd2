#pragma once
// The match controller of the match scene: the references the match flow needs, the data
// and difficulty records handed over by the application, the progress of the match and
// the events through which the match flow talks to the teams and to the screens. All the
// match logic lives in the states of its MatchManagerFSM; this class stores and raises.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "game/Data/MatchDifficultyTeamParam.h"
#include "game/Utilities/Enums.h"
#include "game/Utilities/Singleton.h"

class IFSM;
class InGameScriptableTeam;
class MatchSettingsDto;
class Team;
class ThrowInTrigger;

class MatchManager : public Singleton<MatchManager> {
public:
    using Vec3 = engine::Vec3;

    void Awake() override;

    // The application hands over the match: the computer's side is the away team.
    void Init(const MatchDifficultyTeamParam& cpuMatchDifficultyParams,
              const MatchDifficultyTeamParam& userMatchDifficultyParams, const MatchSettingsDto& matchSettings,
              std::shared_ptr<InGameScriptableTeam> awayTeamData, std::shared_ptr<InGameScriptableTeam> homeTeamData);

    // ---------------------------------------------------------------- entry points
    void Invoke_OnInitialize();
    void Instance_OnMessagedSwitchToMatchOn();
    void Instance_OnMatchPlayPaused();
    void Instance_ExitMatchPaused();
    void Instance_OnContinueToSecondHalf();
    void Invoke_OnContinueToNormalTime();

    // ---------------------------------------------------------------- events
    engine::Event<> OnBroadcastTakeCornerKick;
    engine::Event<> OnBroadcastTakeKickOff;
    engine::Event<> OnBroadcastTakeGoalKick;
    engine::Event<> OnContinueToNormalTime;
    engine::Event<> OnContinueToSecondHalf;
    engine::Event<> OnEnterExhaustHalfState;
    engine::Event<> OnEnterWaitForMatchOnInstruction;
    engine::Event<> OnExitHalfTimeState;
    engine::Event<> OnExitMatchOverState;
    engine::Event<> OnExitMatchPausedState;
    engine::Event<> OnExitWaitForMatchOnInstruction;
    engine::Event<> OnExitExhaustHalfState;
    engine::Event<> OnExitNormalTimeIsOverState;
    engine::Event<> OnExitMatchPaused;
    engine::Event<> OnFinishBroadcastMessage;
    engine::Event<> OnInitialize;
    engine::Event<> OnMatchPaused;
    engine::Event<> OnMesssagedToSwitchToMatchOn;
    engine::Event<> OnStopMatch;
    engine::Event<std::string> OnEnterHalfTimeState;
    engine::Event<std::string> OnEnterMatchOverState;
    engine::Event<std::string> OnEnterMatchPausedState;
    engine::Event<std::string> OnGoalScored;
    engine::Event<std::string> OnStartBroadcastMessage;
    engine::Event<std::string> OnEnterNormalTimeIsOverState;
    // (half, minutes, seconds)
    engine::Event<int, int, int> OnTick;
    engine::Event<Vec3> OnBroadcastTakeThrowIn;

    // ---------------------------------------------------------------- properties
    const MatchDifficultyTeamParam& CpuTeamParams() const { return _cpuTeamParams; }
    void SetCpuTeamParams(const MatchDifficultyTeamParam& v) { _cpuTeamParams = v; }
    const MatchDifficultyTeamParam& UserTeamParams() const { return _userTeamParams; }
    void SetUserTeamParams(const MatchDifficultyTeamParam& v) { _userTeamParams = v; }
    ThrowInTrigger* LeftThrowInTrigger() const { return _leftThrowInTrigger; }
    void SetLeftThrowInTrigger(ThrowInTrigger* v) { _leftThrowInTrigger = v; }
    ThrowInTrigger* RightThrowInTrigger() const { return _rightThrowInTrigger; }
    void SetRightThrowInTrigger(ThrowInTrigger* v) { _rightThrowInTrigger = v; }
    Team* TeamAway() const { return _teamAway; }
    Team* TeamHome() const { return _teamHome; }
    engine::Transform* RootTeam() const { return _rootTeam; }
    engine::Transform* TransformCentreSpot() const { return _transformCentreSpot; }
    void SetTransformCentreSpot(engine::Transform* v) { _transformCentreSpot = v; }
    InGameScriptableTeam* AwayTeamData() const { return _awayTeamData.get(); }
    void SetAwayTeamData(std::shared_ptr<InGameScriptableTeam> v) { _awayTeamData = std::move(v); }
    InGameScriptableTeam* HomeTeamData() const { return _homeTeamData.get(); }
    void SetHomeTeamData(std::shared_ptr<InGameScriptableTeam> v) { _homeTeamData = std::move(v); }
    // The records as shared with the teams.
    const std::shared_ptr<InGameScriptableTeam>& AwayTeamDataShared() const { return _awayTeamData; }
    const std::shared_ptr<InGameScriptableTeam>& HomeTeamDataShared() const { return _homeTeamData; }
    GameTimeEnum CurrGameTime() const { return _currGameTime; }
    void SetCurrGameTime(GameTimeEnum v) { _currGameTime = v; }
    float ActualHalfLength() const { return _actualHalfLength; }
    void SetActualHalfLength(float v) { _actualHalfLength = v; }
    float NormalTimeHalfLength() const { return _normalTimeHalfLength; }
    void SetNormalTimeHalfLength(float v) { _normalTimeHalfLength = v; }
    float NextStopTime() const { return _nextStopTime; }
    void SetNextStopTime(float v) { _nextStopTime = v; }
    float ExtraTimeHalfLength() const { return _extraTimeHalfLength; }
    void SetExtraTimeHalfLength(float v) { _extraTimeHalfLength = v; }
    int CurrentHalf() const { return _currentHalf; }
    void SetCurrentHalf(int v) { _currentHalf = v; }
    IFSM* FSM() const { return _fsm; }
    void SetFSM(IFSM* v) { _fsm = v; }
    MatchStatuses MatchStatus() const { return _matchStatus; }
    void SetMatchStatus(MatchStatuses v) { _matchStatus = v; }
    Vec3 CachedBallPosition() const { return _cachedBallPosition; }
    void SetCachedBallPosition(Vec3 v) { _cachedBallPosition = v; }

    // ---------------------------------------------------------------- fields
    MatchDifficultyTeamParam _cpuTeamParams;
    MatchDifficultyTeamParam _userTeamParams;
    // Scene set-up: the touch-line volumes, the teams, the common root of both teams'
    // positional objects (turned when the teams change ends) and the centre spot.
    ThrowInTrigger* _leftThrowInTrigger = nullptr;
    ThrowInTrigger* _rightThrowInTrigger = nullptr;
    Team* _teamAway = nullptr;
    Team* _teamHome = nullptr;
    engine::Transform* _rootTeam = nullptr;
    engine::Transform* _transformCentreSpot = nullptr;
    std::shared_ptr<InGameScriptableTeam> _awayTeamData;
    std::shared_ptr<InGameScriptableTeam> _homeTeamData;
    GameTimeEnum _currGameTime = GameTimeEnum::NormalTime;
    // Real minutes per half of normal time, as the user chose it.
    float _actualHalfLength = 1.0f;
    // Game minutes on the match clock.
    float _normalTimeHalfLength = 45.0f;
    // Clock minute at which the running half ends: 45, 90, then 105 and 120.
    float _nextStopTime = 0.0f;
    float _extraTimeHalfLength = 15.0f;
    // 1 or 2, counted afresh in extra time.
    int _currentHalf = 0;
    IFSM* _fsm = nullptr;
    // Why play stopped last, and where the ball left the pitch.
    MatchStatuses _matchStatus = MatchStatuses::CornerKick;
    Vec3 _cachedBallPosition;
};
