#pragma once

// The small enumerations of guides and their steps.

namespace KV {

// The mask a guide frames its targets with.
enum class GuideShapeType { Circle = 0, Rect = 1, None = 2 };

// The kind of a step's target.
enum class GuideNodeType { UI = 0, SceneObj = 1 };

// The action on the target that completes a step.
enum class GuideNodeOperateType { Click = 0, Down = 1, Drag = 2, DragEnter = 3, Exit = 4, Up = 5, Press = 6, PressUp = 7 };

} // namespace KV
