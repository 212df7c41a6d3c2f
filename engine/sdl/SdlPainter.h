#pragma once
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/sdl/SdlFont.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Draws through an SDL renderer (a window's, or a software renderer on a surface).
// Text is rendered with SDL_ttf; images are the resource store's textures, decoded
// with SDL_image on first use.
class SdlPainter final : public IPainter {
public:
    // Not owned; `font` may be shared between painters.
    SdlPainter(SDL_Renderer* renderer, std::shared_ptr<SdlFont> font);
    ~SdlPainter() override;
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    glm::vec2 Size() const override;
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

private:
    SDL_Texture* Texture(const std::string& name);
    SDL_Texture* TextTexture(const std::string& utf8, int fontSize, int wrap, int& w, int& h);
    void ApplyClip();

    SDL_Renderer* renderer_;
    std::shared_ptr<SdlFont> font_;
    std::map<std::string, SDL_Texture*> textures_;
    struct TextEntry {
        SDL_Texture* texture;
        int w, h;
    };
    using TextKey = std::tuple<std::string, int, int>;
    std::map<TextKey, TextEntry> text_;
    std::list<TextKey> textOrder_;
    // Measured sizes of texts by (text, size): the font serves one size at a time, so a
    // change of size costs its glyphs' loading again.
    using MeasureKey = std::pair<std::string, int>;
    std::map<MeasureKey, glm::vec2> measured_;
    std::list<MeasureKey> measuredOrder_;
    std::vector<PixelRect> clips_;
};

} // namespace engine
