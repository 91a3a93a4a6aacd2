#pragma once
// Programming errors of the state machines, carrying their fixed messages.

#include <stdexcept>
#include <string>
#include <typeinfo>

class FsmError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace fsm_messages {
// "\n<Machine>Initial state not specified.\tSpecify the initial state inside the AddStates()!!!\n"
std::string InitialStateNotSpecified(const std::string& machineClassName);
// The hierarchical variant has a blank after the class name.
std::string HierarchicalInitialStateNotSpecified(const std::string& stateClassName);
// "\n<Machine> could not find '<State>' in the state machine<lookup error>"
std::string CouldNotFind(const std::string& machineClassName, const std::type_info& stateType);
}  // namespace fsm_messages
