/*
 * Registers the sixteen states of an outfield player and selects the starting one. The registry is
 * a plain list searched from the front by key address, so a lookup costs as many comparisons as
 * the state's position here: ChaseBallMainState is found at the first, WaitMainState at the
 * sixteenth. Position affects enumeration and search length, not which state a key leads to. A new
 * state needs its header and a line here, but no change to the class declaration.
 */
#include "game/StateMachines/InFieldPlayerFSM.h"

#include "game/Entities/Player.h"
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/ChaseBallMainState.h"
#include "game/States/Entities/InFieldPlayer/ControlBallMainState/ControlBallMainState.h"
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/DefendCornerKickMainState.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/InFieldPlayer/InitMainState/InitMainState.h"
#include "game/States/Entities/InFieldPlayer/KickBallMainState/KickBallMainState.h"
#include "game/States/Entities/InFieldPlayer/PickOutThreatMainState/PickOutThreatMainState.h"
#include "game/States/Entities/InFieldPlayer/ReceiveBallMainState/ReceiveBallMainState.h"
#include "game/States/Entities/InFieldPlayer/SupportAttackerMainState/SupportAttackerMainState.h"
#include "game/States/Entities/InFieldPlayer/SupportCornerKickMainState/SupportCornerKickMainState.h"
#include "game/States/Entities/InFieldPlayer/TackleMainState/TackleMainState.h"
#include "game/States/Entities/InFieldPlayer/TackledMainState/TackledMainState.h"
#include "game/States/Entities/InFieldPlayer/TakeCornerKickMainState/TakeCornerKickMainState.h"
#include "game/States/Entities/InFieldPlayer/TakeKickOffMainState/TakeKickOffMainState.h"
#include "game/States/Entities/InFieldPlayer/TakeThrowInMainState/TakeThrowInMainState.h"
#include "game/States/Entities/InFieldPlayer/WaitMainState/WaitMainState.h"

// Registration order is the order the states are enumerated in (debug views list them so).
void InFieldPlayerFSM::AddStates() {
    // The base version is empty, so no state comes from this call and the list below is complete.
    MonoFSM<Player>::AddStates();

    AddState<infield::ChaseBallMainState>();
    AddState<infield::ControlBallMainState>();
    AddState<infield::DefendCornerKickMainState>();
    AddState<infield::GoToHomeMainState>();
    AddState<infield::InitMainState>();
    AddState<infield::KickBallMainState>();
    AddState<infield::PickOutThreatMainState>();
    AddState<infield::ReceiveBallMainState>();
    AddState<infield::SupportAttackerMainState>();
    AddState<infield::SupportCornerKickMainState>();
    // This class and the next differ by one letter in name, yet they are separate states with
    // separate keys.
    AddState<infield::TackleMainState>();
    AddState<infield::TackledMainState>();
    AddState<infield::TakeCornerKickMainState>();
    AddState<infield::TakeKickOffMainState>();
    AddState<infield::TakeThrowInMainState>();
    AddState<infield::WaitMainState>();

    // Stores the pointer the lookup returns, so InitMainState must already be registered;
    // otherwise the lookup raises an error.
    SetInitialState<infield::InitMainState>();
}
