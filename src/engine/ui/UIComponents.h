#pragma once
// The widget components that scene files may use, with their authored fields:
//
//   { "type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5,
//     "sortingOrder": 0, "navigable": true, "narrowBelowAspect": 0, "minScale": 0,
//     "narrowWidth": 0, "ownScale": false }
//   { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//     "anchoredPosition": [0, 0], "sizeDelta": [100, 40] }      or "offsetMin"/"offsetMax",
//     and optionally "narrow": { the same fields, "hidden": false } for a narrow canvas,
//     "hiddenWhenWide": false
//   { "type": "ScrollRect", "wheelStep": 72 }
//   { "type": "Image", "sprite": "rounded", "color": [1, 1, 1, 1], "raycastTarget": true,
//     "imageType": "Filled", "fillMethod": "Radial360", "fillOrigin": 2,
//     "fillClockwise": true, "fillAmount": 1 }
//   { "type": "Text", "text": "KICK OFF", "fontSize": 28, "color": [1, 1, 1],
//     "alignment": "MiddleCenter", "wrap": true, "bestFit": false, "minFontSize": 10,
//     "lineSpacing": 1, "outline": false, "raycastTarget": false }
//   { "type": "Button", "interactable": true, "preferredFocus": false }
//   { "type": "KeyboardHelp" }   its object's graphics hide while the touch controls show
//   { "type": "Toggle", "isOn": false, "interactable": true, "group": "Canvas/Tabs",
//     "checkmark": "Checkmark", "preferredFocus": false }
//   { "type": "ToggleGroup", "allowSwitchOff": false, "clickSwitchesOff": true }
//   { "type": "Slider", "minValue": 0, "maxValue": 1, "value": 0.5, "wholeNumbers": false,
//     "navigationStep": 0, "interactable": true }
//   { "type": "VerticalLayoutGroup" | "HorizontalLayoutGroup", "spacing": 4,
//     "padding": [left, top, right, bottom], "controlChildAcross": true }
// Colours are [r, g, b] or [r, g, b, a] with components 0..1; points are [x, y] in
// reference pixels (anchors and pivots as fractions), y down.

#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterUIComponents(ComponentRegistry& registry = ComponentRegistry::Global());

}  // namespace engine
