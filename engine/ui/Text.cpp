/*
 * Lays out a string, possibly with rich text, and draws it in one of two ways. Layout caches the
 * lines, and ForEachPiece walks the visible ones and hands out the position of each piece. Without
 * recolouring effects, Draw paints whole pieces, shadows first. With them, OnPopulateMesh has made
 * one quad per character and noted the character in glyphs_, and Draw reads position and colour
 * back from the modified mesh. That path depends on quads and glyphs_ staying in the same order.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Text::Load(const nlohmann::json& p) {
    Graphic::Load(p);
    static const std::string_view hw[] = {"Wrap", "Overflow"};
    static const std::string_view vw[] = {"Truncate", "Overflow"};
    text_ = p.value("text", text_);
    fontSize_ = p.value("fontSize", fontSize_);
    alignment_ = uijson::Anchor(p, "alignment", alignment_);
    horizontalOverflow_ = uijson::Enum(p, "horizontalOverflow", horizontalOverflow_, hw);
    verticalOverflow_ = uijson::Enum(p, "verticalOverflow", verticalOverflow_, vw);
    lineSpacing_ = p.value("lineSpacing", lineSpacing_);
    // The key supportRichText wins over richText, and the current value stands when both are
    // missing.
    richText_ = p.value("supportRichText", p.value("richText", richText_));
    font = p.value("font", font);
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    SetAllDirty();
}
void Text::SetFontSize(int size) {
    // Sizes below 1 are raised to 1.
    fontSize_ = std::max(1, size);
    SetAllDirty();
}
void Text::SetAlignment(TextAnchor a) {
    alignment_ = a;
    // Alignment moves the finished lines but changes neither line breaks nor preferred size, so
    // dirtying the vertices is enough.
    SetVerticesDirty();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    horizontalOverflow_ = m;
    SetAllDirty();
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
    verticalOverflow_ = m;
    SetAllDirty();
}
void Text::SetLineSpacing(float s) {
    lineSpacing_ = s;
    SetAllDirty();
}
void Text::SetSupportRichText(bool v) {
    richText_ = v;
    SetAllDirty();
}

// The runs start out white because the label's colour is multiplied in later; a run without a
// colour of its own then takes the label's.
std::vector<TextRun> Text::Runs() const { return ParseRichText(text_, Vector4(1.f), fontSize_, richText_); }

TextBlock Text::Build(float wrapWidth) const {
    return LayoutText(Runs(), wrapWidth, lineSpacing_, UiSystem::Instance().textMeasurer());
}

// Rebuilds the block when any input differs from the cached one, the measurer included, since
// another one may give other widths. The returned reference points into the cache and its content
// changes with the next rebuild.
const TextBlock& Text::Layout() {
    float width = rectTransform() ? rectTransform()->rect().width : 0.f;
    bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    Cache& c = cache_;
    const void* measurer = &UiSystem::Instance().textMeasurer();
    if (!c.valid || c.text != text_ || c.width != width || c.size != fontSize_ || c.spacing != lineSpacing_ ||
        c.wrap != wrap || c.rich != richText_ || c.measurer != measurer) {
        c.measurer = measurer;
        c.text = text_;
        c.width = width;
        c.size = fontSize_;
        c.spacing = lineSpacing_;
        c.wrap = wrap;
        c.rich = richText_;
        // A wrap width of 0 stands for no wrapping, so a box of zero width passes 0.001 to go on
        // wrapping.
        c.block = Build(wrap ? std::max(width, 0.001f) : 0.f);
        c.valid = true;
    }
    return c.block;
}

// Counts the lines that fit the box. In a box 50 high with lines of 20 and spacing 1, the third
// would end at 60, so two are shown. A line is tested with its bare height, without the spacing
// below it, and the 0.01 absorbs rounding.
std::size_t Text::VisibleLineCount() {
    const TextBlock& b = Layout();
    if (verticalOverflow_ == VerticalWrapMode::Overflow || !rectTransform()) return b.lines.size();
    float limit = rectTransform()->rect().height + 0.01f;
    float y = 0.f;
    std::size_t n = 0;
    for (const auto& line : b.lines) {
        // The first line always shows: fonts differ in line height, and a label whose
        // box is a little short must not vanish.
        if (n > 0 && y + line.height > limit) break;
        y += line.height * lineSpacing_;
        ++n;
    }
    return n;
}

float Text::preferredWidth() const { return Build(0.f).width; }

// Builds afresh instead of using Layout, because a const method cannot fill the cache.
float Text::preferredHeight() const {
    bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    float width = rectTransform() ? rectTransform()->rect().width : 0.f;
    return Build(wrap ? std::max(width, 0.001f) : 0.f).height;
}

template <typename F>
void Text::ForEachPiece(F f) {
    if (!rectTransform()) return;
    Rect r = rectTransform()->rect();
    const TextBlock& block = Layout();
    // This calls Layout again, but nothing has changed in between, so the cache is hit and `block`
    // stays valid.
    std::size_t shown = VisibleLineCount();
    // Spacing counts between lines and not after the last one: two lines of 20 at 1.5 make 30 + 20
    // = 50.
    float height = 0.f;
    for (std::size_t i = 0; i < shown; ++i)
        height += i + 1 < shown ? block.lines[i].height * lineSpacing_ : block.lines[i].height;
    // The y axis points up, so the text starts at the top and y falls line by line. In a box from
    // 0 to 100 with 50 of text and a factor of 0.5, top is 75.
    float top = r.y + r.height - (r.height - height) * AlignmentOnAxis(alignment_, 1);
    float y = top;
    for (std::size_t i = 0; i < shown; ++i) {
        const TextLine& line = block.lines[i];
        float x = r.x + (r.width - line.width) * AlignmentOnAxis(alignment_, 0);
        for (const auto& piece : line.pieces) {
            // Pieces sit on the line's bottom (smaller text beside larger).
            f(piece, Vector2(x + piece.x, y - (line.height - piece.size.y)));
        }
        y -= line.height * lineSpacing_;
    }
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    glyphs_.clear();
    // Only effects that recolour characters need the character quads (shadows and
    // outlines draw the text again, shifted).
    bool needed = false;
    for (auto* e : gameObject().GetComponents<BaseMeshEffect>())
        needed |= e->isActiveAndEnabled() && !dynamic_cast<const Shadow*>(e);
    if (!needed) return;
    IPainter& measure = UiSystem::Instance().textMeasurer();
    ForEachPiece([&](const TextLine::Piece& piece, Vector2 topLeft) {
        Color32 c = Color32::From(color() * piece.run.color);
        float x = topLeft.x;
        const std::string& s = piece.run.text;
        // Steps through UTF-8 by the lead byte: 0xE2, for example, starts a sequence of three
        // bytes. The length is cut to what is left, so a sequence broken off at the end does not
        // read past the string.
        for (std::size_t i = 0; i < s.size();) {
            std::size_t len = 1;
            auto lead = static_cast<unsigned char>(s[i]);
            if (lead >= 0xF0) len = 4; else if (lead >= 0xE0) len = 3; else if (lead >= 0xC0) len = 2;
            len = std::min(len, s.size() - i);
            TextRun g = piece.run;
            g.text = s.substr(i, len);
            Vector2 size = measure.MeasureText(g.text, g.size);
            float y0 = topLeft.y - piece.size.y, y1 = topLeft.y;
            // Four corners and two triangles give six stream vertices per character. One glyphs_
            // entry is pushed for each quad, and Draw relies on that match to find the character
            // from the vertex index.
            int at = vh.currentVertCount();
            vh.AddVert({x, y0, 0.f}, c, {0.f, 0.f});
            vh.AddVert({x, y1, 0.f}, c, {0.f, 1.f});
            vh.AddVert({x + size.x, y1, 0.f}, c, {1.f, 1.f});
            vh.AddVert({x + size.x, y0, 0.f}, c, {1.f, 0.f});
            vh.AddTriangle(at, at + 1, at + 2);
            vh.AddTriangle(at + 2, at + 3, at);
            glyphs_.push_back(std::move(g));
            x += size.x;
            i += len;
        }
    });
}

namespace {
// The pixel box of a rectangle of the element's own space.
PixelRect PixelBox(const UiPaint& paint, const Matrix4x4& m, Vector2 lo, Vector2 hi) {
    glm::vec2 a = paint.ToPixels(Vector3(m * Vector4(lo.x, lo.y, 0.f, 1.f)));
    glm::vec2 b = paint.ToPixels(Vector3(m * Vector4(hi.x, hi.y, 0.f, 1.f)));
    // Orders the corners, since an axis may run the other way in pixels and would give a negative
    // size.
    glm::vec2 p = glm::min(a, b), q = glm::max(a, b);
    return {p.x, p.y, q.x - p.x, q.y - p.y};
}
} // namespace

// Draws all visible pieces, shifted by `offset` in the element's own units; `scale` affects the
// font size alone. With `flat` set, its colour replaces that of the runs, while its alpha is
// multiplied by theirs so that a shadow fades with the text.
void Text::DrawPieces(UiPaint& paint, Vector2 offset, const Vector4* flat, float scale) {
    Matrix4x4 m = transform().localToWorldMatrix();
    Vector4 base = DrawColor(paint.alpha);
    ForEachPiece([&](const TextLine::Piece& piece, Vector2 topLeft) {
        Vector2 lo(topLeft.x + offset.x, topLeft.y - piece.size.y + offset.y);
        Vector2 hi(topLeft.x + piece.size.x + offset.x, topLeft.y + offset.y);
        PixelRect px = PixelBox(paint, m, lo, hi);
        // A piece is already one laid-out line: the painter must not wrap it again
        // where the rounded pixel font comes out a little wider than the layout.
        px.w = 0.f;
        // Rounds to the nearest whole pixel size, at least 1: 14 at a scale of 1.25 is 17.5 and
        // becomes 18.
        int size = std::max(1, static_cast<int>(static_cast<float>(piece.run.size) * scale + 0.5f));
        Vector4 c = base * piece.run.color;
        if (flat) c = Vector4(Vector3(*flat), flat->a * c.a);
        paint.painter.DrawText(piece.run.text, px, size, c, engine::TextAlign::UpperLeft);
    });
}

void Text::Draw(UiPaint& paint) {
    // Pixels per unit of the element's own space (the canvas scale, through its camera).
    Matrix4x4 m = transform().localToWorldMatrix();
    float scale = glm::length(paint.ToPixels(Vector3(m * Vector4(0.f, 1.f, 0.f, 1.f))) -
                              paint.ToPixels(Vector3(m * Vector4(0.f, 0.f, 0.f, 1.f))));
    // Written as a negation so that a NaN scale is rejected as well as zero.
    if (!(scale > 0.f)) return;
    // Shadows and outlines draw as shifted copies of the text; other mesh effects
    // recolour single characters, drawn one by one.
    bool effects = false;
    std::vector<const Shadow*> shadows;
    for (auto* e : gameObject().GetComponents<BaseMeshEffect>()) {
        if (!e->isActiveAndEnabled()) continue;
        if (auto* sh = dynamic_cast<const Shadow*>(e))
            shadows.push_back(sh);
        else
            effects = true;
    }
    auto box = [&](Vector2 lo, Vector2 hi) { return PixelBox(paint, m, lo, hi); };
    // What is drawn later covers what came before, so the shadows go first and the text last.
    if (!effects) {
        for (const Shadow* sh : shadows) {
            Vector2 d = sh->effectDistance;
            std::vector<Vector2> offsets{d};
            if (dynamic_cast<const Outline*>(sh)) offsets = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
            Vector4 c = sh->effectColor;
            if (!sh->useGraphicAlpha) c.a = sh->effectColor.a;
            for (Vector2 o : offsets) DrawPieces(paint, o, &c, scale);
        }
        DrawPieces(paint, Vector2(0.f), nullptr, scale);
        return;
    }
    // With mesh effects: one character per six vertices of the modified mesh.
    const VertexHelper& vh = mesh();
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    // The size of glyphs_ is the divisor below and must not be zero.
    if (glyphs_.empty()) return;
    // The vertex colours already hold the label's and the run's colour, so just the tint and the
    // inherited alpha are left to apply.
    Vector4 mul = tint();
    mul.a *= paint.alpha;
    for (std::size_t q = 0; q + 6 <= stream.size(); q += 6) {
        // The modulo covers copies added by shadows: with 10 characters and one shadow there are
        // 20 quads, and quad 13 is character 3 again. This needs effects to add whole copies in
        // the original order.
        const TextRun& g = glyphs_[(q / 6) % glyphs_.size()];
        Vector2 lo(1e9f), hi(-1e9f);
        Vector4 c(0.f);
        for (std::size_t k = 0; k < 6; ++k) {
            lo = glm::min(lo, Vector2(stream[q + k].position));
            hi = glm::max(hi, Vector2(stream[q + k].position));
            // Sums the six vertices for an average; the two corners shared by both triangles count
            // twice.
            c += stream[q + k].color.ToVector();
        }
        int size = std::max(1, static_cast<int>(static_cast<float>(g.size) * scale + 0.5f));
        paint.painter.DrawText(g.text, box(lo, hi), size, c / 6.f * mul, engine::TextAlign::UpperLeft);
    }
}

} // namespace engine
