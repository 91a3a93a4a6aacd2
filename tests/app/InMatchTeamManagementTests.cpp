// Team management in a pause and at half time, in the application with the authored match
// scene: the screen's controls as before the match, the utility menu around it, and what
// leaving does to the home team on the pitch (formation rebuilt, markers re-pointed,
// ratings, name plates and the bench rewritten), up to the next restart and the next
// pre-match screen.
//
// The game-on machine's pause and half-time states are stood in for by two small
// hierarchical states of the application machine; each screen is a copy of the pre-match
// team-management sub-menu, made in code under the menu canvas.
#include <gtest/gtest.h>

#include <memory>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ApplicationDriver.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIRectTransform.h"
#include "engine/ui/UIWidgets.h"
#include "game/Data/InGamePlayerDto.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Data/ScriptableTeam.h"
#include "game/Entities/Formation.h"
#include "game/Entities/Player.h"
#include "game/Entities/Team.h"
#include "game/Managers/FormationManager.h"
#include "game/Managers/MatchLauncher.h"
#include "game/Managers/MatchManager.h"
#include "game/Shell/MyGameManager.h"
#include "game/StateMachines/GameManagerFSM.h"
#include "game/States/Entities/Team/KickOffMainState/KickOffMainState.h"
#include "game/States/Managers/GameManager/GameOnMainState/HalfTimeState/HalfTimeTeamManagementState.h"
#include "game/States/Managers/GameManager/GameOnMainState/MatchPausedState/MatchTeamManagement.h"
#include "game/States/Managers/GameManager/HomeMainState/HomeMainState.h"
#include "game/UI/Menus/PrepareForMatchMainMenu.h"
#include "game/UI/Menus/UtilityMainMenu.h"
#include "game/UI/Widgets/ListRows.h"
#include "game/Utilities/EnumNames.h"

using namespace app_test;
using game_manager::game_on::HalfTimeTeamManagementState;
using game_manager::game_on::MatchTeamManagement;

namespace {

// --- stand-ins for the game-on machine's states ------------------------------------------

class PlayStandIn : public game_manager::GameManagerState {};
class PauseInfoStandIn : public game_manager::GameManagerState {};
class HalfTimeInfoStandIn : public game_manager::GameManagerState {};

class PauseStandIn : public game_manager::GameManagerHState {
public:
    void AddStates() override {
        AddState<PauseInfoStandIn>();
        AddState<MatchTeamManagement>();
        SetInitialState<PauseInfoStandIn>();
    }
};

// Registered in the game-on machine's order: team management first, the information
// screen as the initial state.
class HalfTimeStandIn : public game_manager::GameManagerHState {
public:
    void AddStates() override {
        AddState<HalfTimeTeamManagementState>();
        AddState<HalfTimeInfoStandIn>();
        SetInitialState<HalfTimeInfoStandIn>();
    }
};

// --- a team-management screen made in code ------------------------------------------------

void RebindWidget(const engine::GameObject& from, engine::GameObject& to, TeamManagementWidget& w) {
    using rows::Rebind;
    using rows::RebindObject;
    w.TglFormation = Rebind(from, to, w.TglFormation);
    w.TglSquad = Rebind(from, to, w.TglSquad);
    w.TglTactics = Rebind(from, to, w.TglTactics);
    w._teamName = Rebind(from, to, w._teamName);
    w.FormationRoot = RebindObject(from, to, w.FormationRoot);
    w.SquadRoot = RebindObject(from, to, w.SquadRoot);
    w.TacticsRoot = RebindObject(from, to, w.TacticsRoot);
    FormationManagementWidget& f = w.FormationManagementWidget;
    // The row templates' own references, copied with them, still lead into the original.
    if (FormationItem001* item = Rebind(from, to, f._formationItemPrefab); item && item != f._formationItemPrefab) {
        item->RebindInto(f._formationItemPrefab->gameObject(), item->gameObject());
        f._formationItemPrefab = item;
    }
    f._currFormationIcon = Rebind(from, to, f._currFormationIcon);
    f._currFormationNameText = Rebind(from, to, f._currFormationNameText);
    f._formationItemsToggleGroup = Rebind(from, to, f._formationItemsToggleGroup);
    f._formationsRoot = RebindObject(from, to, f._formationsRoot);
    SquadManagementWidget& s = w.SquadManagementWidget;
    if (PlayerItem002* row = Rebind(from, to, s._playerItemPrefab); row && row != s._playerItemPrefab) {
        row->RebindInto(s._playerItemPrefab->gameObject(), row->gameObject());
        s._playerItemPrefab = row;
    }
    s.SwapButton = Rebind(from, to, s.SwapButton);
    s.FirstElevenRoot = RebindObject(from, to, s.FirstElevenRoot);
    s.SubstitutesRoot = RebindObject(from, to, s.SubstitutesRoot);
    for (TacticSetting* t :
         {&w._tacticsManagementWidget._attackTacticSetting, &w._tacticsManagementWidget._defenceTacticSetting}) {
        t->BtnPrevButton = Rebind(from, to, t->BtnPrevButton);
        t->BtnNextButton = Rebind(from, to, t->BtnNextButton);
        t->TextCurrTactic = Rebind(from, to, t->TextCurrTactic);
    }
}

// A copy of the pre-match screen on a full-screen holder of its own below the menu canvas,
// hidden until a state shows it.
PreMatchTeamManagementSubMenu CopyTeamManagementScreen(const PreMatchTeamManagementSubMenu& original,
                                                       const std::string& holderName) {
    engine::GameObject& from = *original.Root();
    engine::Transform& canvas = *from.transform().root();
    engine::GameObject& holder = from.scene().CreateGameObject(holderName, &canvas);
    holder.AddComponent<engine::RectTransform>().Stretch();
    engine::GameObject& to = engine::Instantiate(from, &holder.transform());
    to.SetActive(false);
    PreMatchTeamManagementSubMenu copy = original;
    copy.SetRoot(&to);
    RebindWidget(from, to, copy.CpuTeamManagementWidget);
    RebindWidget(from, to, copy.UserTeamManagementWidget);
    return copy;
}

}  // namespace

namespace {

class InMatchTeamManagement : public ApplicationTest {
protected:
    void SetUp() override {
        ApplicationTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartToHome());
        ASSERT_NO_FATAL_FAILURE(ToPreMatch());
        const PreMatchTeamManagementSubMenu& preMatch = PreMatchScreen();
        pausedScreen_ = CopyTeamManagementScreen(preMatch, "PausedTeamManagementHolder");
        halfTimeScreen_ = CopyTeamManagementScreen(preMatch, "HalfTimeTeamManagementHolder");
        Install<PlayStandIn>();
        Install<PauseStandIn>().GetState<MatchTeamManagement>()->SetScreen([this] { return &pausedScreen_; });
        Install<HalfTimeStandIn>().GetState<HalfTimeTeamManagementState>()->SetScreen(
            [this] { return &halfTimeScreen_; });
        ASSERT_NO_FATAL_FAILURE(StartMatch());
    }

    void ToPreMatch() {
        Click("BtnKickOff");
        Click("_btnContinue");
        Click("_btnContinue");
        ASSERT_EQ(State(), kPreMatch);
    }

    template <class S>
    S& Install() {
        IFSM& top = *Controller().Fsm;
        top.AddState<S>();
        S& state = *top.GetState<S>();
        state.SetMachine(&top);
        state.SetSuperMachine(&top);
        state.Initialize();
        return state;
    }
    static IFSM& Top() { return *Controller().Fsm; }
    static PauseStandIn& Pause() { return *Top().GetState<PauseStandIn>(); }
    static HalfTimeStandIn& HalfTime() { return *Top().GetState<HalfTimeStandIn>(); }

    // The match as the game-on machine hands it over: the computer's team away, the
    // player's at home, both from the pre-match choices; 3-minute halves.
    void StartMatch() {
        GameManager& gm = Controller();
        gm.MatchDayMatchSettings->SetHalfLength(3.0f);
        Top().ChangeState<PlayStandIn>();
        engine_->scenes().LoadScene("GameOnScene");
        match_ = MatchManager::Instance();
        ASSERT_NE(match_, nullptr);
        const MatchDifficultyEnum level = gm.MatchDayMatchSettings->MatchDifficulty();
        match_->Init(*gm.GetMatchDifficultyTeamParam(false, level), *gm.GetMatchDifficultyTeamParam(true, level),
                     *gm.MatchDayMatchSettings,
                     MatchLauncher::BuildTeam(*gm.CpuTeamMatchDayTeam, gm.SelectedCpuTeamKitId),
                     MatchLauncher::BuildTeam(*gm.UserTeamMatchDayTeam, gm.SelectedUserTeamKitId));
        match_->OnEnterWaitForMatchOnInstruction.Add([this] { goPending_ = true; });
        match_->OnEnterExhaustHalfState.Add([this] { playing_ = true; });
        match_->OnExitExhaustHalfState.Add([this] { playing_ = false; });
        match_->OnEnterHalfTimeState.Add([this](std::string) { halfTime_ = true; });
        match_->OnTick.Add([this](int, int m, int s) { clockSeconds_ = m * 60 + s; });
        match_->Invoke_OnInitialize();
    }

    // A frame, then the go signal when the match waits for it, as the tap screen gives it,
    // with the walk-out that the first kick-off waits for.
    void Step() {
        Frame();
        if (goPending_) {
            goPending_ = false;
            match_->Instance_OnMessagedSwitchToMatchOn();
            MyGameManager::StartWalkOut();
        }
    }
    bool StepUntil(const std::function<bool()>& done, double gameSeconds) {
        const double end = engine::Time::time() + gameSeconds;
        while (!done() && engine::Time::time() < end) Step();
        return done();
    }
    void StepUntil(double gameSeconds) {
        StepUntil([] { return false; }, gameSeconds);
    }

    // Play runs, then the match pauses and the pause's team management opens.
    void OpenInAPause() {
        ASSERT_TRUE(StepUntil([this] { return playing_; }, 45.0)) << "play starts after the walk-out";
        StepUntil(2.0);
        ASSERT_TRUE(playing_);
        match_->Instance_OnMatchPlayPaused();
        Step();
        ASSERT_EQ(engine::Time::timeScale(), 0.0f) << "the match froze";
        Top().ChangeState<PauseStandIn>();
        Pause().ChangeState<MatchTeamManagement>();
        ASSERT_EQ(State(), "PauseStandIn\nMatchTeamManagement");
    }
    void OpenAtHalfTime() {
        ASSERT_TRUE(StepUntil([this] { return halfTime_; }, 290.0)) << "half time comes";
        Top().ChangeState<HalfTimeStandIn>();
        HalfTime().ChangeState<HalfTimeTeamManagementState>();
        ASSERT_EQ(State(), "HalfTimeStandIn\nHalfTimeTeamManagementState");
    }
    void ContinueToTheSecondHalf() {
        match_->Instance_OnContinueToSecondHalf();
        Top().ChangeState<PlayStandIn>();
    }

    PreMatchTeamManagementSubMenu& PreMatchScreen() {
        return Graphics().PrepareForMatchMainMenu()->PreMatchSubMenu.PreMatchTeamManagementSubMenu;
    }
    static std::string Heading() { return Graphics().UtilityMainMenu()->_txtHeading->text(); }
    static engine::GameObject& UtilityRoot() { return Graphics().UtilityMainMenu()->gameObject(); }
    static std::vector<PlayerItem002*> Rows(TeamManagementWidget& w, engine::GameObject* root) {
        return rows::Rows<PlayerItem002>(root, w.SquadManagementWidget._playerItemPrefab);
    }
    static std::vector<PlayerItem002*> Starters(TeamManagementWidget& w) {
        return Rows(w, w.SquadManagementWidget.FirstElevenRoot);
    }
    static std::vector<PlayerItem002*> Substitutes(TeamManagementWidget& w) {
        return Rows(w, w.SquadManagementWidget.SubstitutesRoot);
    }
    Team& Home() { return *match_->TeamHome(); }
    ScriptableTeam& UserTeam() { return *Controller().UserTeamMatchDayTeam; }

    // Everything the home team on the pitch must say about the squad it was given.
    void ExpectTheHomeTeamPlays(const ScriptableTeam& squad) {
        Team& home = Home();
        const Formation& formation = *home.Formation();
        EXPECT_EQ(formation.FormationType(), squad.FormationType());
        EXPECT_EQ(formation.transform().parent(), home._rootFormations);
        EXPECT_LT(engine::Vec3::Distance(formation.transform().position(), engine::Vec3::zero()), 1e-4f);
        EXPECT_EQ(home.TeamData()->AttackTactic().AttackType(), squad.AttackType());
        EXPECT_EQ(home.TeamData()->DefendTactic().DefendType(), squad.DefenceType());
        ASSERT_EQ(home.Players.size(), 11u);
        for (std::size_t i = 0; i < home.Players.size(); ++i) {
            SCOPED_TRACE("place " + std::to_string(i));
            const TeamPlayer& tp = *home.Players[i];
            const PlayerDto& d = squad.Players()[i];
            const int at = static_cast<int>(i);
            EXPECT_EQ(tp.AttackingHomePosition, formation.PositionsAttackingRoot()->GetChild(at));
            EXPECT_EQ(tp.DefendingHomePosition, formation.PositionsDefendingRoot()->GetChild(at));
            EXPECT_EQ(tp.CurrentHomePosition, formation.PositionsCurrentHomeRoot()->GetChild(at));
            EXPECT_EQ(tp.KickOffHomePosition, formation.PositionsKickOffRoot()->GetChild(at));
            EXPECT_EQ(tp.Player->HomePosition(), tp.CurrentHomePosition);
            const Player& p = *tp.Player;
            EXPECT_EQ(p.Accuracy(), d.Accuracy());
            EXPECT_EQ(p.CanJoinCornerKick(), d.CanJoinCornerKick());
            EXPECT_EQ(p.DiveSpeed(), d.DiveSpeed());
            EXPECT_EQ(p.GoalKeeping(), d.GoalKeeping());
            EXPECT_EQ(p.JumpHeight(), d.JumpHeight());
            EXPECT_EQ(p.Power(), d.Power());
            EXPECT_EQ(p.Reach(), d.Reach());
            EXPECT_EQ(p.Speed(), d.Speed());
            EXPECT_EQ(p.Tackling(), d.Tackling());
            EXPECT_EQ(p.DiveDistance(), d.JumpDistance());
            EXPECT_FLOAT_EQ(p.ActuaDiveDistance, home.DiveDistance() * d.JumpDistance());
            EXPECT_FLOAT_EQ(p.ActualDiveSpeed, home.DiveSpeed() * d.DiveSpeed());
            EXPECT_FLOAT_EQ(p.ActuaJumpHeight, home.JumpHeight() * d.JumpHeight());
            EXPECT_FLOAT_EQ(p.ActualPower, home.Power() * d.Power());
            EXPECT_FLOAT_EQ(p.ActualReach, home.Reach() * d.Reach());
            EXPECT_FLOAT_EQ(p.ActualRotationSpeed, p.RotationSpeed() * d.Speed());
            EXPECT_FLOAT_EQ(p.ActualSprintSpeed, home.JogSpeed() + (home.Speed() - home.JogSpeed()) * d.Speed());
            EXPECT_EQ(p.PlayerName(), d.KitName());
            EXPECT_EQ(p._playerNameInfoWidget.DisplayName(), d.KitNumber() + ". " + d.KitName());
        }
        ASSERT_EQ(home.Substitues.size(), squad.Players().size() - 11);
        for (std::size_t k = 0; k < home.Substitues.size(); ++k) {
            const PlayerDto& d = squad.Players()[11 + k];
            EXPECT_EQ(home.Substitues[k]->KitName(), d.KitName()) << "substitute " << k;
            EXPECT_EQ(home.Substitues[k]->Speed(), d.Speed()) << "substitute " << k;
            EXPECT_EQ(home.Substitues[k]->DiveDistance(), d.JumpDistance()) << "substitute " << k;
        }
    }

    PreMatchTeamManagementSubMenu pausedScreen_;
    PreMatchTeamManagementSubMenu halfTimeScreen_;
    MatchManager* match_ = nullptr;
    bool goPending_ = false;
    bool playing_ = false;
    bool halfTime_ = false;
    int clockSeconds_ = 0;
};

// The pause: the screen as before the match, the title bar in front of it; back returns to
// the pause information, and even without changes the formation object is rebuilt and the
// ratings rewritten from the squad, and the match plays on from there.
TEST_F(InMatchTeamManagement, OpeningAndClosingInAPauseRebuildsTheTeamAndPlayGoesOn) {
    ASSERT_NO_FATAL_FAILURE(OpenInAPause());
    EXPECT_EQ(Heading(), "TEAM MANAGEMENT");
    EXPECT_TRUE(UtilityRoot().activeSelf());
    EXPECT_EQ(UtilityRoot().transform().GetSiblingIndex(), UtilityRoot().transform().parent()->childCount() - 1)
        << "the title bar is in front";
    EXPECT_TRUE(Graphics().UtilityMainMenu()->_btnBack->gameObject().activeSelf());
    EXPECT_FALSE(Graphics().UtilityMainMenu()->_btnContinue->gameObject().activeSelf());
    EXPECT_TRUE(pausedScreen_.Root()->activeInHierarchy());
    EXPECT_FALSE(halfTimeScreen_.Root()->activeSelf());
    EXPECT_FALSE(PreMatchScreen().Root()->activeInHierarchy());
    TeamManagementWidget& user = pausedScreen_.UserTeamManagementWidget;
    EXPECT_TRUE(user.SquadRoot->activeInHierarchy());
    EXPECT_TRUE(user.TglSquad->isOn());
    EXPECT_EQ(Starters(user).size(), 11u);
    EXPECT_EQ(user._teamName->text(), UserTeam().Name());
    EXPECT_EQ(pausedScreen_.CpuTeamManagementWidget._teamName->text(), Controller().CpuTeamMatchDayTeam->Name());

    engine::GameObject* before = &Home().Formation()->gameObject();
    const int clockBefore = clockSeconds_;
    Click("_btnBack");
    EXPECT_EQ(State(), "PauseStandIn\nPauseInfoStandIn") << "back returns to the pause information";
    EXPECT_FALSE(UtilityRoot().activeSelf()) << "nothing else keeps the title bar during a match";
    EXPECT_FALSE(pausedScreen_.Root()->activeSelf());
    // The old object may be freed by now: compared by address only, never touched.
    for (int i = 0; i < Home()._rootFormations->childCount(); ++i)
        EXPECT_NE(&Home()._rootFormations->GetChild(i)->gameObject(), before) << "the old formation object is gone";
    EXPECT_NE(&Home().Formation()->gameObject(), before) << "a new formation object";
    ExpectTheHomeTeamPlays(UserTeam());
    Step();
    EXPECT_EQ(Home()._rootFormations->childCount(), 1) << "the old formation object is gone";

    // Resume: the clock and the footballers go on.
    match_->Instance_ExitMatchPaused();
    Top().ChangeState<PlayStandIn>();
    std::vector<engine::Vec3> where;
    for (const auto& tp : Home().Players) where.push_back(tp->Player->Position());
    StepUntil(8.0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_GT(clockSeconds_, clockBefore + 60) << "8 s of play at 3-minute halves is two game minutes";
    int moved = 0;
    for (std::size_t i = 0; i < where.size(); ++i)
        if (engine::Vec3::Distance(where[i], Home().Players[i]->Player->Position()) > 1.0f) ++moved;
    EXPECT_GE(moved, 3) << "the home team plays on";
}

// A formation chosen at half time: the footballers take its kick-off places when the second
// half kicks off, and the next pre-match screen shows it.
TEST_F(InMatchTeamManagement, AFormationChosenAtHalfTimeTakesTheFieldAtTheSecondHalfKickOff) {
    ASSERT_NO_FATAL_FAILURE(OpenAtHalfTime());
    TeamManagementWidget& user = halfTimeScreen_.UserTeamManagementWidget;
    ClickAtCentreOf(*user.TglFormation);
    ASSERT_TRUE(user.FormationRoot->activeInHierarchy());
    const FormationTypeEnum was = UserTeam().FormationType();
    const FormationManager& formations = *FormationManager::Instance();
    FormationItem001* pick = nullptr;
    for (FormationItem001* item : rows::Rows<FormationItem001>(user.FormationManagementWidget._formationsRoot,
                                                               user.FormationManagementWidget._formationItemPrefab))
        if (item->_formationId->text() != EnumToString(was) && !pick) pick = item;
    ASSERT_NE(pick, nullptr) << "the content offers another formation";
    const FormationTypeEnum chosen = *EnumFromString<FormationTypeEnum>(pick->_formationId->text());
    ClickAtCentreOf(*pick->ItemToggle);
    ASSERT_EQ(UserTeam().FormationType(), chosen);

    // The two layouts differ, or the check below could not tell them apart.
    const Formation& oldLayout = *formations.GetFormation(was);
    const Formation& newLayout = *formations.GetFormation(chosen);
    float largestMove = 0.0f;
    for (int i = 0; i < 11; ++i)
        largestMove = std::max(largestMove,
                               engine::Vec3::Distance(oldLayout.PositionsKickOffRoot()->GetChild(i)->localPosition(),
                                                      newLayout.PositionsKickOffRoot()->GetChild(i)->localPosition()));
    ASSERT_GT(largestMove, 2.0f);

    Click("_btnBack");
    EXPECT_EQ(State(), "HalfTimeStandIn\nHalfTimeInfoStandIn") << "back returns to the half-time information";
    EXPECT_EQ(Home().Formation()->FormationType(), chosen);
    ExpectTheHomeTeamPlays(UserTeam());

    // The call places the teams; a team that took the first kick-off takes the next at
    // once, so the kick-off state may come and go within the frame of the call.
    auto called = std::make_shared<bool>(false);
    Home().OnMessagedToTakeKickOff.Add([called] { *called = true; });
    ContinueToTheSecondHalf();
    ASSERT_TRUE(StepUntil([called] { return *called; }, 30.0)) << "the second half kicks off";
    const Formation& onThePitch = *Home().Formation();
    EXPECT_EQ(onThePitch.FormationType(), chosen);
    // The kick-off taker stands at the centre spot instead.
    const std::size_t placed = Home().HasKickOff ? 10 : 11;
    for (std::size_t i = 0; i < placed; ++i) {
        const engine::Vec3 spot = onThePitch.PositionsKickOffRoot()->GetChild(static_cast<int>(i))->position();
        EXPECT_LT(engine::Vec3::Distance(Home().Players[i]->Player->Position(), engine::Vec3(spot.x, 0.0f, spot.z)),
                  0.5f)
            << "footballer " << i << " at the new formation's kick-off place";
    }

    // The change stays with the team: the next pre-match screen shows it.
    Top().ChangeState<game_manager::HomeMainState>();
    Frame();
    ASSERT_EQ(State(), kHome);
    ASSERT_NO_FATAL_FAILURE(ToPreMatch());
    Click("BtnTeamManagement");
    ASSERT_EQ(State(), kTeamManagement);
    EXPECT_EQ(PreMatchScreen().UserTeamManagementWidget.FormationManagementWidget._currFormationNameText->text(),
              newLayout.FormationName());
}

// A substitution and a swap of two starters at half time: the substitute's ratings and name
// are on the pitch at the starter's place, the starter is on the bench, the two starters
// exchange their ratings; the changed tactic is the team's; all of it is still there on
// the next pre-match screen.
TEST_F(InMatchTeamManagement, ASubstitutionAtHalfTimePutsTheSubstituteOnThePitchAndTheStarterOnTheBench) {
    ASSERT_NO_FATAL_FAILURE(OpenAtHalfTime());
    const std::vector<PlayerDto> before = UserTeam().Players();
    ASSERT_GT(before.size(), 11u);
    TeamManagementWidget& user = halfTimeScreen_.UserTeamManagementWidget;
    ClickAtCentreOf(*Starters(user)[5]->Button);
    ClickAtCentreOf(*Substitutes(user)[0]->Button);
    Click("SwapButton");
    ClickAtCentreOf(*Starters(user)[2]->Button);
    ClickAtCentreOf(*Starters(user)[3]->Button);
    Click("SwapButton");
    ClickAtCentreOf(*user.TglTactics);
    const AttackTypeEnum attackWas = UserTeam().AttackType();
    ClickAtCentreOf(*user._tacticsManagementWidget._attackTacticSetting.BtnNextButton);
    const AttackTypeEnum attack = UserTeam().AttackType();
    ASSERT_NE(attack, attackWas);
    ASSERT_EQ(UserTeam().Players()[5].Id(), before[11].Id());
    ASSERT_EQ(UserTeam().Players()[11].Id(), before[5].Id());
    ASSERT_EQ(UserTeam().Players()[2].Id(), before[3].Id());

    Click("_btnBack");
    ExpectTheHomeTeamPlays(UserTeam());
    const Player& cameOn = *Home().Players[5]->Player;
    EXPECT_EQ(cameOn.PlayerName(), before[11].KitName()) << "the name plate shows who came on";
    EXPECT_EQ(cameOn._playerNameInfoWidget.DisplayName(), before[11].KitNumber() + ". " + before[11].KitName());
    EXPECT_EQ(cameOn.Speed(), before[11].Speed());
    EXPECT_EQ(Home().Substitues[0]->KitName(), before[5].KitName()) << "the starter sits on the bench";
    EXPECT_EQ(Home().Players[2]->Player->PlayerName(), before[3].KitName());
    EXPECT_EQ(Home().Players[3]->Player->Power(), before[2].Power());
    EXPECT_EQ(Home().TeamData()->AttackTactic().AttackType(), attack);

    ContinueToTheSecondHalf();
    const int clock = clockSeconds_;
    StepUntil(8.0);
    EXPECT_GT(clockSeconds_, clock + 60) << "the second half is played";
    EXPECT_EQ(Home().Players[5]->Player->PlayerName(), before[11].KitName());

    Top().ChangeState<game_manager::HomeMainState>();
    Frame();
    ASSERT_NO_FATAL_FAILURE(ToPreMatch());
    Click("BtnTeamManagement");
    ASSERT_EQ(State(), kTeamManagement);
    TeamManagementWidget& preMatch = PreMatchScreen().UserTeamManagementWidget;
    EXPECT_EQ(Starters(preMatch)[5]->Id->text(), std::to_string(before[11].Id()));
    EXPECT_EQ(Substitutes(preMatch)[0]->Id->text(), std::to_string(before[5].Id()));
    EXPECT_EQ(preMatch._tacticsManagementWidget._attackTacticSetting.TextCurrTactic->text(), EnumToString(attack));
}

}  // namespace
