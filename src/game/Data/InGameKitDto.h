/*
 * Keeps its own copies of a kit's colour and two looks, so the setters here leave the KitDto it
 * was built from unchanged.
 */
#pragma once
// The chosen kit as a match uses it.

#include "game/Data/Appearance.h"
#include "game/Data/KitDto.h"

class InGameKitDto {
public:
    InGameKitDto() = default;
    explicit InGameKitDto(const KitDto& kit)
        : _color(kit.Color()), _goalKeeperKit(kit.GoalKeeperKit()), _inFieldPlayerKit(kit.InFieldPlayerKit()) {}

    // The accessor's name hides the struct inside this class, hence the :: on the type.
    const ::Color& Color() const { return _color; }
    void SetColor(const ::Color& v) { _color = v; }
    const KitLook& GoalKeeperKit() const { return _goalKeeperKit; }
    void SetGoalKeeperKit(const KitLook& v) { _goalKeeperKit = v; }
    const KitLook& InFieldPlayerKit() const { return _inFieldPlayerKit; }
    void SetInFieldPlayerKit(const KitLook& v) { _inFieldPlayerKit = v; }

private:
    ::Color _color;
    KitLook _goalKeeperKit;
    KitLook _inFieldPlayerKit;
};
