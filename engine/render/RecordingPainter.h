#pragma once
#include <string>
#include <vector>

#include "engine/render/Painter.h"

namespace engine {

// Keeps every call as a line of text ("FillRect 0 0 10 10 #ff0000ff"), for tests and
// for headless runs that draw without a window. Text is measured at half the font size
// per byte.
class RecordingPainter final : public IPainter {
public:
    explicit RecordingPainter(glm::vec2 size = {1280.f, 720.f}) : size_(size) {}
    glm::vec2 Size() const override { return size_; }
    void Clear(const glm::vec4& color) override;
    void FillRect(const PixelRect& r, const glm::vec4& color) override;
    void DrawRect(const PixelRect& r, const glm::vec4& color, float thickness) override;
    void FillCircle(glm::vec2 centre, float radius, const glm::vec4& color) override;
    void DrawLine(glm::vec2 a, glm::vec2 b, const glm::vec4& color, float thickness) override;
    void DrawText(const std::string& utf8, const PixelRect& box, int fontSize, const glm::vec4& color,
                  TextAlign align) override;
    glm::vec2 MeasureText(const std::string& utf8, int fontSize) override;
    void DrawGeometry(const std::vector<PaintVertex>& vertices, const std::vector<int>& indices,
                      const std::string& texture) override;
    void DrawImage(const std::string& texture, const PixelRect& source, const PixelRect& target,
                   const glm::vec4& tint) override;
    void PushClip(const PixelRect& r) override;
    void PopClip() override;

    const std::vector<std::string>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

private:
    glm::vec2 size_;
    std::vector<std::string> calls_;
};

} // namespace engine
