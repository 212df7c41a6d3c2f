#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElementInterfaces.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// A text label: UTF-8 text (rich text tags when enabled) in a colour and a font size,
// aligned in the rectangle, wrapped or overflowing sideways, cut off or overflowing at
// the bottom. Its preferred size is the size of its text. Mesh effects on the object
// (shadows, outlines, gradients) work on one quad of six vertices per character.
class Text : public ComponentOf<Text, Graphic>, public ILayoutElement {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    void Load(const nlohmann::json& properties) override;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool v);
    // The font asset's name; every font draws with the painter's font.
    std::string font;

    // The laid-out text for the current rectangle.
    const TextBlock& Layout();
    // The lines that show: all of them, or with truncation those that fit (the first
    // line always).
    std::size_t VisibleLineCount();

    float minWidth() const override { return 0.f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.f; }
    float minHeight() const override { return 0.f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.f; }

    void Draw(UiPaint& paint) override;
    ILayoutElement* AsLayoutElement() override { return this; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::vector<TextRun> Runs() const;
    TextBlock Build(float wrapWidth) const;
    // Walks the visible pieces with their top-left corner in the element's space.
    template <typename F>
    void ForEachPiece(F f);
    void DrawPieces(UiPaint& paint, Vector2 offset, const Vector4* flat, float scale);

    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1.f;
    bool richText_ = true;

    struct Cache {
        std::string text;
        float width = -1.f;
        int size = 0;
        float spacing = 0.f;
        bool wrap = false, rich = false;
        const void* measurer = nullptr;
        TextBlock block;
        bool valid = false;
    } cache_;
    std::vector<TextRun> glyphs_;  // the character of each quad in the mesh
};

} // namespace engine

#include "engine/ui/RichText.h"
