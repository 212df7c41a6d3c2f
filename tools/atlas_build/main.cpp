// Builds the sprite atlases from the sprite tables: each sprite is made at its size
// from its source picture (extract_pictures.py wrote them, one PNG each), tinted and
// framed as its entry says, and packed with stb_rect_pack into one page per table.
//
//   atlas_build --pictures DIR --out DIR TABLE.atlas.json...
//
// For each table NAME.atlas.json it writes DIR/NAME_page.png and DIR/NAME.atlas.json:
// the table's entries with the page ("texture") and each sprite's rectangle there
// (x, y from the page's bottom left, width, height). A table entry:
//   { "name": "icon_Coin", "size": [48, 48], "color": "#F0C83CFF",
//     "picture": { "set": "emoji", "glyph": "1FA99" }     or "game-icons" with "icon"
//                                                          and "fill", or "plain"
//     "tint": "#RRGGBBAA",                                optional, multiplies the picture
//     "frame": { "shape": "square" | "round", "color": "#...", "width": 3 } }  optional
// A plain picture is a fill of the entry's colour; a frame puts the picture on a fill of
// the entry's colour inside a border of the frame's colour.
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

using Rgba = std::array<float, 4>;

// Empty pixels kept on each side of a sprite, so two neighbours are at least 4 apart and filtering
// at an edge doesn't pick up the other's colours.
constexpr int Padding = 2;
// Limits both the page and a single sprite's sides. It also keeps the int arithmetic in range:
// 4096 x 4096 x 4 = 67108864 bytes.
constexpr int MaxPage = 4096;

struct Image {
    int w = 0, h = 0;
    std::vector<std::uint8_t> px;  // RGBA, rows from the top
    // No bounds check: the caller keeps x and y inside the image.
    std::uint8_t* at(int x, int y) { return &px[static_cast<std::size_t>((y * w + x) * 4)]; }
};

// Reads "#RRGGBB" or "#RRGGBBAA", with or without the '#', into parts from 0 to 1. Six digits get
// full alpha, so "#F0C83C" becomes 240, 200, 60 and 255, each divided by 255. A value that isn't a
// string, or has another length, yields the fallback.
Rgba Colour(const nlohmann::json& value, Rgba fallback) {
    if (!value.is_string()) return fallback;
    std::string s = value.get<std::string>();
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    if (s.size() != 6 && s.size() != 8) return fallback;
    if (s.size() == 6) s += "FF";
    Rgba c{};
    for (std::size_t i = 0; i < 4; ++i) c[i] = static_cast<float>(std::stoul(s.substr(i * 2, 2), nullptr, 16)) / 255.f;
    return c;
}

// Gives the picture's file name without ".png", which also serves as the cache key. Digits are
// upper-cased so that "1fa99" and "1FA99" both lead to "emoji-1FA99". An empty result means there
// is no file to load; "plain" gets it, and so does a set name not handled here.
std::string PictureKey(const nlohmann::json& picture) {
    const std::string set = picture.value("set", "");
    if (set == "emoji") {
        std::string glyph = picture.value("glyph", "");
        std::transform(glyph.begin(), glyph.end(), glyph.begin(), [](unsigned char c) { return std::toupper(c); });
        return "emoji-" + glyph;
    }
    if (set == "game-icons") {
        std::string fill = picture.value("fill", "#FFFFFFFF");
        if (!fill.empty() && fill[0] == '#') fill.erase(0, 1);
        std::transform(fill.begin(), fill.end(), fill.begin(), [](unsigned char c) { return std::toupper(c); });
        return "game-icons-" + picture.value("icon", "") + "-" + fill;
    }
    return {};
}

// Source-over of a colour onto a pixel.
void Blend(std::uint8_t* d, const Rgba& s) {
    // Colours are stored without alpha multiplied in, so the mix is weighted by alpha and then
    // divided by the resulting alpha. White at alpha 0.5 over opaque black gives out = 1 and c =
    // 0.5, stored as 128.
    const float a = s[3], da = static_cast<float>(d[3]) / 255.f;
    const float out = a + da * (1.f - a);
    for (int i = 0; i < 3; ++i) {
        const float dc = static_cast<float>(d[i]) / 255.f;
        // Two fully transparent layers give out = 0; the test avoids dividing by it.
        const float c = out > 0.f ? (s[static_cast<std::size_t>(i)] * a + dc * da * (1.f - a)) / out : 0.f;
        d[i] = static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.f, 1.f) * 255.f));
    }
    d[3] = static_cast<std::uint8_t>(std::lround(std::clamp(out, 0.f, 1.f) * 255.f));
}

// How much of pixel (x, y) lies inside the shape, and how much inside its border band,
// with a pixel of smoothing at the edges.
float Inside(const std::string& shape, int w, int h, float x, float y, float inset) {
    if (shape == "round") {
        // The circle takes its radius from the shorter side: a 48 x 48 sprite with inset 0.5 has
        // 23.5. Coverage is 0.5 right on the circle and falls from 1 to 0 within a pixel.
        const float r = std::min(w, h) * 0.5f - inset;
        const float d = std::hypot(x - w * 0.5f, y - h * 0.5f);
        return std::clamp(r - d + 0.5f, 0.f, 1.f);
    }
    // Corner radius for the square shape: 12% of the shorter side but at least 2, so 5.76 at 48
    // pixels.
    const float radius = std::max(2.f, std::min(w, h) * 0.12f);
    const float x0 = inset, y0 = inset, x1 = static_cast<float>(w) - inset, y1 = static_cast<float>(h) - inset;
    // The nearest point of the rectangle shrunk by the radius. Measuring from there gives straight
    // sides and round corners with one formula.
    const float cx = std::clamp(x, x0 + radius, x1 - radius), cy = std::clamp(y, y0 + radius, y1 - radius);
    const float d = std::hypot(x - cx, y - cy);
    return std::clamp(radius - d + 0.5f, 0.f, 1.f);
}

// Draws the fill and the border into the image. The shape is measured twice, at the outer edge and
// again `width` further in: the inner coverage takes the fill, and the difference takes the
// border. With width 3 the band runs from 0.5 to 3.5 pixels inside the sprite's edge.
void Frame(Image& img, const nlohmann::json& frame, const Rgba& fill) {
    const std::string shape = frame.value("shape", "square");
    const float width = frame.value("width", 3.f);
    const Rgba border = Colour(frame.value("color", nlohmann::json()), Rgba{1.f, 1.f, 1.f, 1.f});
    for (int y = 0; y < img.h; ++y) {
        for (int x = 0; x < img.w; ++x) {
            // Pixel centres, so that the coverage comes out the same on opposite sides.
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const float outer = Inside(shape, img.w, img.h, px, py, 0.5f);
            const float inner = Inside(shape, img.w, img.h, px, py, 0.5f + width);
            Rgba b = border;
            // Where the inner edge crosses a pixel, fill and border share it: inner 0.25 and outer
            // 1 give the border 0.75.
            b[3] *= outer - inner;
            Rgba f = fill;
            f[3] *= inner;
            Blend(img.at(x, y), f);
            Blend(img.at(x, y), b);
        }
    }
}

// The picture fitted into the sprite (its aspect kept), inset by `margin` pixels.
void Place(Image& img, const Image& picture, float margin, const Rgba& tint) {
    // At least one pixel remains, however large the margin is for a tiny sprite.
    const float boxW = std::max(1.f, static_cast<float>(img.w) - 2.f * margin);
    const float boxH = std::max(1.f, static_cast<float>(img.h) - 2.f * margin);
    // The tighter side decides. A 128 x 64 picture in a 48 x 48 sprite with margin 1.44 has a box
    // of 45.12, so the scale is 0.3525 and the result 45 x 23, placed at 1, 12.
    const float scale = std::min(boxW / static_cast<float>(picture.w), boxH / static_cast<float>(picture.h));
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture.w) * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture.h) * scale)));
    std::vector<std::uint8_t> scaled(static_cast<std::size_t>(w * h * 4));
    // The zeros after the sizes mean tightly packed rows. 4 is the channel count and 3 the index
    // of alpha; naming it makes the resize weight colours by alpha, so transparent pixels don't
    // tint the edges.
    stbir_resize_uint8_srgb(picture.px.data(), picture.w, picture.h, 0, scaled.data(), w, h, 0, 4, 3, 0);
    const int ox = (img.w - w) / 2, oy = (img.h - h) / 2;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* s = &scaled[static_cast<std::size_t>((y * w + x) * 4)];
            Rgba c{};
            for (std::size_t i = 0; i < 4; ++i) c[i] = static_cast<float>(s[i]) / 255.f * tint[i];
            if (ox + x >= 0 && ox + x < img.w && oy + y >= 0 && oy + y < img.h) Blend(img.at(ox + x, oy + y), c);
        }
    }
}

bool LoadPicture(const fs::path& file, Image& out) {
    int n = 0;
    // The last argument asks for four channels whatever the file holds, which the `* 4` below
    // relies on; n receives the file's own count and isn't needed.
    stbi_uc* data = stbi_load(file.string().c_str(), &out.w, &out.h, &n, 4);
    if (!data) return false;
    out.px.assign(data, data + static_cast<std::size_t>(out.w * out.h * 4));
    stbi_image_free(data);
    return true;
}

// A table entry with its finished pixels. x and y are the top left corner on the page, counted
// from the top and without the padding; Pack sets them.
struct Sprite {
    nlohmann::json entry;
    Image image;
    int x = 0, y = 0;
};

// Tries pages in a fixed order and stops at the first that fits: 256 x 64, 128, 192, 256, then 512
// x 128 and so on up to MaxPage. Positions are written to the sprites just on success; false
// leaves them as they were.
bool Pack(std::vector<Sprite>& sprites, int& pageW, int& pageH) {
    // The smallest page, in steps of a quarter of its width, that holds every sprite.
    for (pageW = 256; pageW <= MaxPage; pageW *= 2) {
        for (pageH = pageW / 4; pageH <= pageW; pageH += pageW / 4) {
            // Built anew for each size, because packing writes its results into the rectangles.
            std::vector<stbrp_rect> rects(sprites.size());
            for (std::size_t i = 0; i < sprites.size(); ++i) {
                rects[i].id = static_cast<int>(i);
                rects[i].w = sprites[i].image.w + 2 * Padding;
                rects[i].h = sprites[i].image.h + 2 * Padding;
            }
            // As many nodes as the page is wide: stb_rect_pack then has no need to round widths
            // up.
            std::vector<stbrp_node> nodes(static_cast<std::size_t>(pageW));
            stbrp_context ctx;
            stbrp_init_target(&ctx, pageW, pageH, nodes.data(), pageW);
            // 1 means that every rectangle was placed; a partial packing is dropped and the next
            // size tried.
            if (stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size())) != 1) continue;
            for (const auto& r : rects) {
                sprites[static_cast<std::size_t>(r.id)].x = r.x + Padding;
                sprites[static_cast<std::size_t>(r.id)].y = r.y + Padding;
            }
            return true;
        }
    }
    return false;
}

// Makes one table's page and atlas, returning 0 on success and 1 after a message on cerr. Sprites
// are drawn first, because the page size is chosen from the finished list, and files are written
// last.
int BuildTable(const fs::path& table, const fs::path& pictures, const fs::path& out) {
    std::ifstream in(table);
    // With exceptions off, bad JSON gives a discarded value, which isn't an object; it ends in the
    // same message as a file that can't be opened.
    const nlohmann::json doc = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
        std::cerr << table.string() << ": not a sprite table (no \"sprites\" list)\n";
        return 1;
    }
    std::string name = table.filename().string();
    // Cut at the first dot, so "icons.atlas.json" gives "icons".
    name = name.substr(0, name.find('.'));
    // Sprites that share a picture load it once per table; size and tint are applied later, on the
    // sprite's own copy.
    std::map<std::string, Image> cache;
    std::map<std::string, std::size_t> byName;
    std::vector<Sprite> sprites;
    for (const auto& entry : doc["sprites"]) {
        const std::string sprite = entry.value("name", "");
        const auto size = entry.value("size", std::vector<int>{});
        const auto& picture = entry.contains("picture") ? entry["picture"] : nlohmann::json();
        if (sprite.empty() || size.size() != 2 || size[0] <= 0 || size[1] <= 0 || size[0] > MaxPage ||
            size[1] > MaxPage || !picture.is_object()) {
            std::cerr << table.string() << ": sprite \"" << sprite << "\" needs a name, a size and a picture\n";
            return 1;
        }
        // The pixels start as zeros, fully transparent, which is the ground that the blending
        // builds on.
        Sprite s{entry, Image{size[0], size[1], std::vector<std::uint8_t>(static_cast<std::size_t>(size[0] * size[1] * 4))}};
        const Rgba colour = Colour(entry.value("color", nlohmann::json()), Rgba{1.f, 1.f, 1.f, 1.f});
        const bool framed = entry.contains("frame") && entry["frame"].is_object();
        // Before the picture, which has to lie on top of the fill.
        if (framed) Frame(s.image, entry["frame"], colour);
        const std::string key = PictureKey(picture);
        if (key.empty()) {
            // Frame has already laid down the colour. A second fill would thicken a translucent
            // one: alpha 0.5 twice makes 0.75.
            if (!framed)
                for (int y = 0; y < s.image.h; ++y)
                    for (int x = 0; x < s.image.w; ++x) Blend(s.image.at(x, y), colour);
        } else {
            auto it = cache.find(key);
            if (it == cache.end()) {
                Image img;
                if (!LoadPicture(pictures / (key + ".png"), img)) {
                    std::cerr << table.string() << ": sprite \"" << sprite << "\": no picture " << key << ".png in "
                              << pictures.string() << "\n";
                    return 1;
                }
                it = cache.emplace(key, std::move(img)).first;
            }
            // At 48 pixels the margin is 5.76 with a frame, clear of a 3 pixel border, and 1.44
            // without.
            const float margin = framed ? std::min(s.image.w, s.image.h) * 0.12f : std::min(s.image.w, s.image.h) * 0.03f;
            Place(s.image, it->second, margin, Colour(entry.value("tint", nlohmann::json()), Rgba{1.f, 1.f, 1.f, 1.f}));
        }
        // A later entry of the same name wins, as the atlas loader has it.
        if (auto seen = byName.find(sprite); seen != byName.end()) {
            // Replaced in its old place, so the indexes held in byName stay right.
            sprites[seen->second] = std::move(s);
        } else {
            byName.emplace(sprite, sprites.size());
            sprites.push_back(std::move(s));
        }
    }
    int pageW = 0, pageH = 0;
    if (!Pack(sprites, pageW, pageH)) {
        std::cerr << table.string() << ": the sprites do not fit a " << MaxPage << " x " << MaxPage << " page\n";
        return 1;
    }
    Image page{pageW, pageH, std::vector<std::uint8_t>(static_cast<std::size_t>(pageW * pageH * 4))};
    nlohmann::json atlas = {{"texture", "Atlas/" + name + "_page"}, {"sprites", nlohmann::json::array()}};
    for (const Sprite& s : sprites) {
        // Rows are copied, not blended: packed sprites don't overlap, and their alpha must arrive
        // unchanged.
        for (int y = 0; y < s.image.h; ++y)
            std::copy_n(&s.image.px[static_cast<std::size_t>(y * s.image.w * 4)], s.image.w * 4, page.at(s.x, s.y + y));
        // The rectangle's y is turned round to count from the page's bottom. On a page 256 high, a
        // sprite 48 high at y = 2 from the top gets 256 - 2 - 48 = 206.
        nlohmann::json e = {{"name", s.entry["name"]},
                            {"rect", {s.x, pageH - s.y - s.image.h, s.image.w, s.image.h}},
                            {"color", s.entry.value("color", std::string("#FFFFFFFF"))}};
        // Passed on just when the entry has them, so the reader of the atlas can tell an absent
        // key from a set one.
        for (const char* key : {"pivot", "border", "pixelsPerUnit"})
            if (s.entry.contains(key)) e[key] = s.entry[key];
        atlas["sprites"].push_back(std::move(e));
    }
    const fs::path pngFile = out / (name + "_page.png");
    const fs::path jsonFile = out / (name + ".atlas.json");
    // Both files are written under a .part name first. A failure reported while writing returns
    // before the renames and leaves earlier results in place.
    const fs::path pngPart = out / (name + "_page.png.part");
    const fs::path jsonPart = out / (name + ".atlas.json.part");
    if (!stbi_write_png(pngPart.string().c_str(), pageW, pageH, 4, page.px.data(), pageW * 4)) {
        std::cerr << "cannot write " << pngPart.string() << "\n";
        return 1;
    }
    {
        // The block closes the stream before the file is renamed.
        std::ofstream json(jsonPart);
        json << atlas.dump(1) << "\n";
        if (!json) {
            std::cerr << "cannot write " << jsonPart.string() << "\n";
            return 1;
        }
    }
    fs::rename(pngPart, pngFile);
    fs::rename(jsonPart, jsonFile);
    std::cout << name << ": " << sprites.size() << " sprites on a " << pageW << " x " << pageH << " page\n";
    return 0;
}

} // namespace

// Returns 2 for a wrong command line, 1 when a table fails and 0 otherwise.
int main(int argc, char** argv) {
    fs::path pictures, out;
    std::vector<fs::path> tables;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that comes last has no value to take; it falls through to the unknown option
        // message.
        if (a == "--pictures" && i + 1 < argc) {
            pictures = argv[++i];
        } else if (a == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (!a.empty() && a[0] != '-') {
            tables.emplace_back(a);
        } else {
            std::cerr << "atlas_build: unknown option " << a << "\n";
            return 2;
        }
    }
    if (pictures.empty() || out.empty() || tables.empty()) {
        std::cerr << "usage: atlas_build --pictures DIR --out DIR TABLE.atlas.json...\n";
        return 2;
    }
    // Taking the error code keeps this from throwing. If the directory can't be made, writing the
    // first page reports it.
    std::error_code ec;
    fs::create_directories(out, ec);
    // The first table that fails ends the run; results of the tables before it stay written.
    for (const auto& t : tables)
        if (int rc = BuildTable(t, pictures, out)) return rc;
    return 0;
}
