/*
 * Turns painter calls into lines of text, appended in call order to one list that tests can
 * compare. The two helpers fix how colours and rectangles are spelled, so a change to either
 * alters the expected text of almost every call.
 */
#include "engine/render/RecordingPainter.h"

#include <cstdio>

namespace engine {
namespace {
std::string colour(const glm::vec4& c) {
    // Clamps to 0..1 and rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, written as 80.
    auto b = [](float v) { return static_cast<unsigned>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.f + 0.5f); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", b(c.r), b(c.g), b(c.b), b(c.a));
    return buf;
}
std::string rect(const PixelRect& r) {
    char buf[96];
    // %g drops trailing zeros (10, not 10.000000) and keeps six significant digits, so larger or
    // finer values are rounded in the record.
    std::snprintf(buf, sizeof buf, "%g %g %g %g", r.x, r.y, r.w, r.h);
    return buf;
}
} // namespace

// Adds a line like any other call; the overload without arguments is the one that empties the
// record.
void RecordingPainter::Clear(const glm::vec4& color) { calls_.push_back("Clear " + colour(color)); }
void RecordingPainter::FillRect(const PixelRect& r, const glm::vec4& color) {
    calls_.push_back("FillRect " + rect(r) + " " + colour(color));
}
void RecordingPainter::DrawRect(const PixelRect& r, const glm::vec4& color, float) {
    calls_.push_back("DrawRect " + rect(r) + " " + colour(color));
}
void RecordingPainter::FillCircle(glm::vec2 c, float radius, const glm::vec4& color) {
    // Borrows the rectangle format: centre x and y, then the radius twice.
    calls_.push_back("FillCircle " + rect({c.x, c.y, radius, radius}) + " " + colour(color));
}
void RecordingPainter::DrawLine(glm::vec2 a, glm::vec2 b, const glm::vec4& color, float) {
    // The four numbers are the two end points, not a corner and a size.
    calls_.push_back("DrawLine " + rect({a.x, a.y, b.x, b.y}) + " " + colour(color));
}
void RecordingPainter::DrawText(const std::string& utf8, const PixelRect& box, int fontSize, const glm::vec4& color,
                                TextAlign) {
    // The text goes last because it may contain spaces; the fields before it can still be split
    // apart.
    calls_.push_back("DrawText " + rect(box) + " " + std::to_string(fontSize) + " " + colour(color) + " " + utf8);
}
glm::vec2 RecordingPainter::MeasureText(const std::string& utf8, int fontSize) {
    // Counts bytes, not characters: 4 bytes at size 20 measure 40 by 20.
    return {static_cast<float>(utf8.size()) * static_cast<float>(fontSize) * 0.5f, static_cast<float>(fontSize)};
}
void RecordingPainter::DrawGeometry(const std::vector<PaintVertex>& vertices, const std::vector<int>& indices,
                                    const std::string& texture) {
    // Records how many vertices and indices came, not their values.
    calls_.push_back("DrawGeometry " + std::to_string(vertices.size()) + " " + std::to_string(indices.size()) + " " +
                     texture);
}
void RecordingPainter::DrawImage(const std::string& texture, const PixelRect&, const PixelRect& target,
                                 const glm::vec4& tint) {
    calls_.push_back("DrawImage " + texture + " " + rect(target) + " " + colour(tint));
}
void RecordingPainter::PushClip(const PixelRect& r) { calls_.push_back("PushClip " + rect(r)); }
void RecordingPainter::PopClip() { calls_.push_back("PopClip"); }

} // namespace engine
