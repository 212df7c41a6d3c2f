/*
 * Turns the painter's calls into SDL renderer calls, with colours going from floats to bytes on
 * the way. Text and images become textures that are cached here and tinted at each draw, so one
 * texture serves every colour. Text is measured before it is drawn, to decide whether it must
 * wrap. Clip rectangles form a stack whose top is the one in force. The renderer must outlive the
 * painter, whose destructor destroys the cached textures.
 */
#include "engine/sdl/SdlPainter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Both text caches drop the entry that was added first when full, however recently it was used.
constexpr std::size_t TextCacheSize = 256;
constexpr std::size_t MeasureCacheSize = 2048;

// Values outside 0 to 1 are clamped; 0.5 becomes 127.5 and rounds to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
SDL_Color Color(const glm::vec4& c) { return SDL_Color{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
SDL_FRect FRect(const PixelRect& r) { return SDL_FRect{r.x, r.y, r.w, r.h}; }

SDL_Vertex Vertex(glm::vec2 p, SDL_Color c, glm::vec2 uv = {0.f, 0.f}) {
    return SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{uv.x, uv.y}};
}

} // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, std::shared_ptr<SdlFont> font)
    : renderer_(renderer), font_(std::move(font)) {
    // Makes alpha count in plain fills and untextured geometry; textures carry a blend mode of
    // their own.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlPainter::~SdlPainter() {
    for (auto& [name, t] : textures_) {
        if (t) SDL_DestroyTexture(t);
    }
    for (auto& [key, e] : text_) SDL_DestroyTexture(e.texture);
}

glm::vec2 SdlPainter::Size() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlPainter::Clear(const glm::vec4& color) {
    SDL_Color c = Color(color);
    // The colour's alpha is ignored: a clear is opaque.
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

void SdlPainter::FillRect(const PixelRect& r, const glm::vec4& color) {
    SDL_Color c = Color(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect f = FRect(r);
    SDL_RenderFillRectF(renderer_, &f);
}

// The frame lies inside the rectangle. The side bars leave out the corners, which a translucent
// colour would otherwise cover twice: a 100x50 frame of thickness 2 has sides 46 high, starting 2
// below the top.
void SdlPainter::DrawRect(const PixelRect& r, const glm::vec4& color, float t) {
    t = std::max(1.f, t);
    FillRect({r.x, r.y, r.w, t}, color);
    FillRect({r.x, r.y + r.h - t, r.w, t}, color);
    FillRect({r.x, r.y + t, t, r.h - 2 * t}, color);
    FillRect({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, color);
}

void SdlPainter::FillCircle(glm::vec2 centre, float radius, const glm::vec4& color) {
    if (radius <= 0.f) return;
    SDL_Color c = Color(color);
    // Larger circles get more segments: radius 5 uses 12, radius 40 uses 40, radius 200 uses 64.
    const int segments = std::clamp(static_cast<int>(radius), 12, 64);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    v.push_back(Vertex(centre, c));
    // Vertex 0 is the centre and the rim starts at 1. The loop includes i == segments, which
    // repeats the first rim point and closes the fan; the last triangle is 0, segments, segments +
    // 1.
    for (int i = 0; i <= segments; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
        v.push_back(Vertex(centre + radius * glm::vec2(std::cos(a), std::sin(a)), c));
        if (i > 0) {
            idx.push_back(0);
            idx.push_back(i);
            idx.push_back(i + 1);
        }
    }
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void SdlPainter::DrawLine(glm::vec2 a, glm::vec2 b, const glm::vec4& color, float thickness) {
    glm::vec2 d = b - a;
    float len = glm::length(d);
    // A line this short has no usable direction, and dividing by its length could divide by zero.
    if (len < 1e-3f) return;
    // Half the thickness, at right angles to the line: from (0,0) to (10,0) with thickness 4, n is
    // (0,2) and the quad spans y from -2 to 2.
    glm::vec2 n = glm::vec2(-d.y, d.x) / len * (std::max(1.f, thickness) * 0.5f);
    SDL_Color c = Color(color);
    SDL_Vertex v[4] = {Vertex(a + n, c), Vertex(b + n, c), Vertex(b - n, c), Vertex(a - n, c)};
    int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

// Returns the cached texture for a text, size and wrap width, or renders it. The cache owns the
// result, and a later call may evict and destroy it, so callers use it at once. Null means nothing
// can be drawn, and is not cached.
SDL_Texture* SdlPainter::TextTexture(const std::string& utf8, int fontSize, int wrap, int& w, int& h) {
    TextKey key{utf8, fontSize, wrap};
    if (auto it = text_.find(key); it != text_.end()) {
        w = it->second.w;
        h = it->second.h;
        return it->second.texture;
    }
    TTF_Font* font = font_ ? font_->At(fontSize) : nullptr;
    if (!font) return nullptr;
    // White, so that the colour modulation in DrawText gives exactly the wanted colour.
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white, static_cast<Uint32>(wrap))
                              : TTF_RenderUTF8_Blended(font, utf8.c_str(), white);
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    if (text_.size() >= TextCacheSize) {
        auto old = text_.find(textOrder_.front());
        if (old != text_.end()) {
            SDL_DestroyTexture(old->second.texture);
            text_.erase(old);
        }
        textOrder_.pop_front();
    }
    text_[key] = TextEntry{t, w, h};
    textOrder_.push_back(key);
    return t;
}

void SdlPainter::DrawText(const std::string& utf8, const PixelRect& box, int fontSize, const glm::vec4& color,
                          TextAlign align) {
    if (utf8.empty()) return;
    int w = 0, h = 0;
    int wrap = box.w > 0.f ? static_cast<int>(box.w) : 0;
    // Short texts that fit stay on one line (and can be aligned as one).
    glm::vec2 single = MeasureText(utf8, fontSize);
    // In a box 200 wide, a text of 150 gets wrap 0 and one of 320 wraps at 200. Since the wrap
    // width is part of the cache key, single-line texts share one texture across boxes of
    // different widths.
    if (single.x <= box.w || box.w <= 0.f) wrap = 0;
    SDL_Texture* t = TextTexture(utf8, fontSize, wrap, w, h);
    if (!t) return;
    SDL_Color c = Color(color);
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    // Alignments are numbered row by row, three to a row: value 5 is column 2 (right), row 1
    // (middle). Reordering the enum would break this.
    int col = static_cast<int>(align) % 3;
    int row = static_cast<int>(align) / 3;
    // A centred text wider than its box sticks out equally on both sides: 140 in a box of 100
    // starts 20 to the left.
    float x = box.x + (col == 0 ? 0.f : col == 1 ? (box.w - static_cast<float>(w)) * 0.5f : box.w - static_cast<float>(w));
    float y = box.y + (row == 0 ? 0.f : row == 1 ? (box.h - static_cast<float>(h)) * 0.5f : box.h - static_cast<float>(h));
    SDL_FRect dst{x, y, static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(renderer_, t, nullptr, &dst);
}

glm::vec2 SdlPainter::MeasureText(const std::string& utf8, int fontSize) {
    MeasureKey key{utf8, fontSize};
    if (auto it = measured_.find(key); it != measured_.end()) return it->second;
    TTF_Font* font = font_ ? font_->At(fontSize) : nullptr;
    // Without a font, each byte counts as half the font size, so "abc" at 20 measures 30 by 20.
    // The estimate is not cached.
    if (!font) return {static_cast<float>(utf8.size()) * static_cast<float>(fontSize) * 0.5f, static_cast<float>(fontSize)};
    int w = 0, h = 0;
    TTF_SizeUTF8(font, utf8.c_str(), &w, &h);
    const glm::vec2 size{static_cast<float>(w), static_cast<float>(h)};
    if (measured_.size() >= MeasureCacheSize) {
        // The map and the list hold the same keys, because a key is added to both after a miss, so
        // the front of the list is always present in the map.
        measured_.erase(measuredOrder_.front());
        measuredOrder_.pop_front();
    }
    measured_.emplace(key, size);
    measuredOrder_.push_back(std::move(key));
    return size;
}

// Null for an empty name or an image that cannot be loaded; DrawGeometry then paints plain vertex
// colours and DrawImage a flat rectangle.
SDL_Texture* SdlPainter::Texture(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    SDL_Texture* t = nullptr;
    auto tex = Resources::Load<engine::Texture>(name);
    if (tex && !tex->file().empty()) {
        t = IMG_LoadTexture(renderer_, tex->file().string().c_str());
        if (!t) log::Warning("image \"{}\" could not be decoded: {}", name, IMG_GetError());
    }
    textures_[name] = t;  // a miss is remembered too
    return t;
}

void SdlPainter::DrawGeometry(const std::vector<PaintVertex>& vertices, const std::vector<int>& indices,
                              const std::string& texture) {
    if (vertices.empty()) return;
    std::vector<SDL_Vertex> v;
    v.reserve(vertices.size());
    for (const auto& pv : vertices) v.push_back(Vertex(pv.position, Color(pv.color), pv.uv));
    // With no indices, the vertices are taken in order, three to a triangle.
    SDL_RenderGeometry(renderer_, Texture(texture), v.data(), static_cast<int>(v.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

void SdlPainter::DrawImage(const std::string& texture, const PixelRect& source, const PixelRect& target,
                           const glm::vec4& tint) {
    SDL_Texture* t = Texture(texture);
    if (!t) {
        FillRect(target, tint);
        return;
    }
    SDL_Color c = Color(tint);
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.w),
                 static_cast<int>(source.h)};
    SDL_FRect dst = FRect(target);
    // A source without area selects the whole image.
    SDL_RenderCopyF(renderer_, t, source.w > 0 && source.h > 0 ? &src : nullptr, &dst);
}

void SdlPainter::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const PixelRect& r = clips_.back();
    SDL_Rect c{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
               std::max(0, static_cast<int>(std::ceil(r.w))), std::max(0, static_cast<int>(std::ceil(r.h)))};
    SDL_RenderSetClipRect(renderer_, &c);
}

// Stores the overlap with the clip in force, so the top entry alone holds all the outer limits. A
// clip from 80 to 150 inside one from 0 to 100 becomes x 80, width 20; without overlap the size is
// 0.
void SdlPainter::PushClip(const PixelRect& r) {
    PixelRect next = r;
    if (!clips_.empty()) {
        const PixelRect& o = clips_.back();
        float x0 = std::max(o.x, r.x), y0 = std::max(o.y, r.y);
        float x1 = std::min(o.x + o.w, r.x + r.w), y1 = std::min(o.y + o.h, r.y + r.h);
        next = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    clips_.push_back(next);
    ApplyClip();
}

// Brings back the enclosing clip, or lifts clipping when none is left; a surplus call does no harm
// to the stack.
void SdlPainter::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

} // namespace engine
