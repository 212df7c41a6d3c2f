#pragma once

namespace engine {

// Registers every UI component kind with the component registry under its type name,
// so that templates can name them. Safe to call more than once.
//
// Template settings (every key optional; colours as [r, g, b, a] or "#RRGGBBAA";
// references to other objects as paths from the component's object: "Content",
// "../Sibling", "/Top/Child"):
//   RectTransform (as "transform"): anchorMin, anchorMax, anchors [minX, minY, maxX, maxY],
//       pivot, anchoredPosition, sizeDelta (or size), offsetMin, offsetMax, and the
//       plain transform's rotation, scale and position (z).
//   Canvas: renderMode (ScreenSpaceOverlay | ScreenSpaceCamera | WorldSpace),
//       sortingOrder, overrideSorting, planeDistance, worldCamera (path).
//   CanvasScaler: uiScaleMode (ConstantPixelSize | ScaleWithScreenSize), scaleFactor,
//       referenceResolution, screenMatchMode (MatchWidthOrHeight | Expand | Shrink),
//       matchWidthOrHeight.
//   CanvasGroup: alpha, interactable, blocksRaycasts, ignoreParentGroups.
//   Image: color, raycastTarget, material (resource name), sprite ("Atlas/Name:sprite"
//       or an image's resource name), imageType (Simple | Sliced | Tiled | Filled),
//       fillMethod (Horizontal | Vertical | Radial90 | Radial180 | Radial360),
//       fillAmount, fillOrigin, fillClockwise, preserveAspect, fillCenter.
//   RawImage: color, raycastTarget, material, texture (resource name), uvRect.
//   Text, RichText: color, raycastTarget, material, text, fontSize, alignment
//       (UpperLeft ... LowerRight), horizontalOverflow (Wrap | Overflow),
//       verticalOverflow (Truncate | Overflow), lineSpacing, supportRichText, font.
//   Shadow, Outline: effectColor, effectDistance, useGraphicAlpha.
//   Mask: showMaskGraphic.            RectMask2D: none.
//   Button: interactable, transition (None | ColorTint), navigation (None | Automatic),
//       normalColor, highlightedColor, pressedColor, selectedColor, disabledColor,
//       colorMultiplier, targetGraphic (path).
//   Toggle: the button's settings, isOn, group (path), graphic (path).
//   ToggleGroup: allowSwitchOff.
//   ScrollRect: content (path), viewport (path), horizontal, vertical, movementType
//       (Unrestricted | Elastic | Clamped), elasticity, inertia, decelerationRate,
//       scrollSensitivity.
//   HorizontalLayoutGroup, VerticalLayoutGroup: padding ([left, right, top, bottom],
//       a number, or {left, right, top, bottom}), childAlignment, spacing,
//       childForceExpandWidth, childForceExpandHeight, childControlWidth,
//       childControlHeight.
//   GridLayoutGroup: padding, childAlignment, startCorner, startAxis, cellSize, spacing,
//       constraint (Flexible | FixedColumnCount | FixedRowCount), constraintCount.
//   LayoutElement: ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight,
//       flexibleWidth, flexibleHeight, layoutPriority.
//   ContentSizeFitter: horizontalFit, verticalFit (Unconstrained | MinSize | PreferredSize).
//   EventTrigger: none (its callbacks are added in code).
//   VirtualList: orientation (Vertical | Horizontal), spacing, padding.
//   VirtualListCell: cellIdentifier.
void RegisterUiComponents();

} // namespace engine
