#pragma once

namespace engine {

// What an element tells the layout: its minimum, preferred and flexible sizes. A
// negative value means "not set". The layout calls CalculateLayoutInput* (children
// first) before reading the sizes of that axis.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.f; }
    virtual float preferredWidth() const { return -1.f; }
    virtual float flexibleWidth() const { return -1.f; }
    virtual float minHeight() const { return -1.f; }
    virtual float preferredHeight() const { return -1.f; }
    virtual float flexibleHeight() const { return -1.f; }
    // Among several elements on one object, the highest priority that sets a value wins.
    virtual int layoutPriority() const { return 0; }
};

// A component that sets rectangles: its children's (layout groups) or its own (fitters).
// Called parents before children, horizontal first.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Fitters size their own rectangle and run before the groups of the same object.
    virtual bool IsSelfController() const { return false; }
};

// An element that layout groups leave out.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

} // namespace engine
