#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine {

// A rectangle in screen pixels, y down, origin at the top left.
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
};

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                       LowerLeft, LowerCenter, LowerRight };

struct PaintVertex {
    glm::vec2 position;  // pixels
    glm::vec4 color;     // 0..1
    glm::vec2 uv;
};

// What a frame is drawn with. The window backend implements it with SDL; tests and
// headless runs use a recording painter. Everything above the render layer (the world
// view, the UI) draws only through this.
class IPainter {
public:
    virtual ~IPainter() = default;
    virtual glm::vec2 Size() const = 0;
    virtual void Clear(const glm::vec4& color) = 0;
    virtual void FillRect(const PixelRect& r, const glm::vec4& color) = 0;
    virtual void DrawRect(const PixelRect& r, const glm::vec4& color, float thickness) = 0;
    virtual void FillCircle(glm::vec2 centre, float radius, const glm::vec4& color) = 0;
    virtual void DrawLine(glm::vec2 a, glm::vec2 b, const glm::vec4& color, float thickness) = 0;
    // UTF-8 text laid out in the box; a font that covers Chinese and Japanese.
    virtual void DrawText(const std::string& utf8, const PixelRect& box, int fontSize, const glm::vec4& color,
                          TextAlign align) = 0;
    virtual glm::vec2 MeasureText(const std::string& utf8, int fontSize) = 0;
    // Triangles with vertex colours; `texture` may be empty (plain colour).
    virtual void DrawGeometry(const std::vector<PaintVertex>& vertices, const std::vector<int>& indices,
                              const std::string& texture) = 0;
    // Part of a named texture (resource path) into a rectangle, tinted.
    virtual void DrawImage(const std::string& texture, const PixelRect& source, const PixelRect& target,
                           const glm::vec4& tint) = 0;
    virtual void PushClip(const PixelRect& r) = 0;
    virtual void PopClip() = 0;
};

} // namespace engine
