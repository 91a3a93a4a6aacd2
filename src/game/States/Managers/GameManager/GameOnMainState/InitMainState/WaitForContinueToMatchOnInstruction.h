#pragma once
// "Tap or press any key to kick off": the first key or touch gives the match its go
// signal (a touch still held from the screen before counts at once), and the walk-out
// cut-scene starts.

#include "engine/core/Event.h"
#include "game/States/Managers/GameManager/GameOnMainState/GameOnState.h"

namespace game_manager::game_on::init {

class WaitForContinueToMatchOnInstruction : public GameOnState {
public:
    // Raising it gives the match its go signal.
    engine::Event<> _onMessageSwitchToMatchOn;

    // The keys of the key-value store written at the tap: each slot's team index and kit.
    static constexpr const char* kUserTeamIndexKey = "myplayerindex";
    static constexpr const char* kUserTeamKitKey = "myplayerkits";
    static constexpr const char* kCpuTeamIndexKey = "myAiIndex";
    static constexpr const char* kCpuTeamKitKey = "myAiKits";

    void Enter() override;
    void Execute() override;
    void Exit() override;

    void Instance_OnExitWaitForMatchOnInstruction();

private:
    void StoreLastChoices();

    MatchManager* _subscribed = nullptr;
};

}  // namespace game_manager::game_on::init
