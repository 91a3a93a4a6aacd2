#pragma once
// Base of every full-screen menu: the id under which its root is registered with the
// MenuManager. The pairing of ID and registered root is authored; the menu is switched
// only through the MenuManager.

#include <cstdint>

class BMenu {
public:
    virtual ~BMenu() = default;

    std::int32_t ID = 0;
};
