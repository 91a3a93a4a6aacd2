#pragma once
// An authored set of numbers that shapes how a team plays as a whole.

#include <string>
#include <utility>

class Tactic {
public:
    // Shown in the menus.
    const std::string& Name() const { return _name; }
    void SetName(std::string v) { _name = std::move(v); }

private:
    std::string _name;
};
