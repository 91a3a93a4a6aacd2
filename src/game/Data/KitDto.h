#pragma once
// One selectable kit of a team.

#include <optional>
#include <string>
#include <utility>

#include "game/Data/Appearance.h"

class KitDto {
public:
    // Also the colour of each footballer's radar marker.
    const ::Color& Color() const { return _color; }
    void SetColor(const ::Color& v) { _color = v; }
    const std::string& Name() const { return _name; }
    void SetName(std::string v) { _name = std::move(v); }
    const ImageLook& ImgIcon() const { return _imgIcon; }
    void SetImgIcon(ImageLook v) { _imgIcon = std::move(v); }
    const KitLook& GoalKeeperKit() const { return _goalKeeperKit; }
    void SetGoalKeeperKit(const KitLook& v) { _goalKeeperKit = v; }
    const KitLook& InFieldPlayerKit() const { return _inFieldPlayerKit; }
    void SetInFieldPlayerKit(const KitLook& v) { _inFieldPlayerKit = v; }
    // Content may leave a kit without a look for the menu preview characters (none).
    const std::optional<KitLook>& PreviewCharacterKit() const { return _previewCharacterKit; }
    void SetPreviewCharacterKit(std::optional<KitLook> v) { _previewCharacterKit = std::move(v); }

private:
    ::Color _color;
    std::string _name;
    ImageLook _imgIcon;
    KitLook _goalKeeperKit;
    KitLook _inFieldPlayerKit;
    std::optional<KitLook> _previewCharacterKit;
};
