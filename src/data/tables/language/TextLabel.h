#pragma once
#include <string>

namespace KV {

// A plain text label that the language table fills (the localized label
// components of the UI implement it and bind themselves while enabled; a label
// must unbind before it goes away).
class ITextLabel {
public:
    virtual ~ITextLabel() = default;
    virtual void SetText(const std::string& text) = 0;
};

// A rich-text label that the language table fills; bound and refreshed apart from
// the plain ones.
class IRichTextLabel {
public:
    virtual ~IRichTextLabel() = default;
    virtual void SetText(const std::string& text) = 0;
};

} // namespace KV
