/*
 * Turns label text into measured lines in three passes. ParseRichText cuts the string into runs of
 * one style each, Tokens cuts those runs into pieces that must not be split, and LayoutText fills
 * lines with the pieces and then measures each line. Tokens refer to their run by index, so the
 * run list must stay unchanged while a layout is built. The text is walked as UTF-8 throughout,
 * and no state is kept between calls; widths come from the painter passed in.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "engine/render/Painter.h"

namespace engine {
namespace {

// Takes the digits without the "#". With six digits the alpha keeps its preset 1, so "1E63B9"
// gives 30/255, 99/255, 185/255 and an opaque alpha. `out` is written only once every digit has
// passed, so a failed parse leaves the caller's colour alone.
bool Hex(std::string_view s, Vector4& out) {
    if (s.size() != 6 && s.size() != 8) return false;
    float c[4] = {1.f, 1.f, 1.f, 1.f};
    for (std::size_t i = 0; i < s.size(); i += 2) {
        int v = 0;
        for (std::size_t k = i; k < i + 2; ++k) {
            char ch = s[k];
            int d = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10 : -1;
            if (d < 0) return false;
            v = v * 16 + d;
        }
        c[i / 2] = static_cast<float>(v) / 255.f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// Length of the UTF-8 sequence starting with `lead` (1 for a stray byte).
std::size_t SeqLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Joins the payload bits of the lead byte with six bits from each byte after it: E4 B8 AD gives
// 0x4000 + 0xE00 + 0x2D = 0x4E2D. A sequence running past the end yields its lead byte, which
// keeps the reads inside the string.
std::uint32_t CodePoint(std::string_view s, std::size_t at, std::size_t len) {
    auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + i])); };
    if (at + len > s.size()) return b(0);
    switch (len) {
        case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        default: return b(0);
    }
}

// Characters after which a line may break without a space.
bool BreaksAnywhere(std::uint32_t cp) { return cp >= 0x2E80 && !(cp >= 0xFE50 && cp <= 0xFE6F); }

// Punctuation that never starts a line: it stays with the character before it.
bool ClosesLine(std::uint32_t cp) {
    static constexpr std::u32string_view closing =
        U"!%),.:;?]}\u00BB\u2019\u201D\u2026\u2025\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015\u3017"
        U"\u3019\u301B\u301E\u30FB\u30FC\u3005\u309D\u309E\u30FD\u30FE\u3041\u3043\u3045\u3047\u3049"
        U"\u3063\u3083\u3085\u3087\u308E\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE"
        U"\u30F5\u30F6\uFF01\uFF05\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF60\uFF61\uFF63";
    return closing.find(static_cast<char32_t>(cp)) != std::u32string_view::npos;
}

// Punctuation that never ends a line: it stays with the character after it.
bool OpensLine(std::uint32_t cp) {
    static constexpr std::u32string_view opening =
        U"([{\u00AB\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301A\u301D\uFF08"
        U"\uFF3B\uFF5B\uFF5F\uFF62";
    return opening.find(static_cast<char32_t>(cp)) != std::u32string_view::npos;
}

// The smallest unit the line filler moves. Its text comes from a single run, so one style covers
// all of it. A newline token has empty text, and `space` marks a token that ends in a space or
// tab, after which closing punctuation no longer attaches.
struct Token {
    std::size_t run;
    std::string text;
    bool newline = false;
    bool space = false;
};

// Words, single Chinese and Japanese characters, spaces and line breaks. Closing
// punctuation joins the token before it and opening punctuation the one after it, so
// that no line starts with "！" or "，" and none ends with "（" or "“".
std::vector<Token> Tokens(const std::vector<TextRun>& runs) {
    // For example, "Hi 中!" becomes "Hi " and "中!": the space ends the first token, and the mark
    // joins the character before it.
    std::vector<Token> out;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        std::string_view s = runs[r].text;
        std::string word;
        bool opened = false;  // the word ends with opening punctuation
        // Ends the pending word, if there is one. The clear after the move matters because a
        // moved-from string has no specified content.
        auto flush = [&] {
            if (!word.empty()) out.push_back({r, std::move(word), false, false});
            word.clear();
            opened = false;
        };
        for (std::size_t i = 0; i < s.size();) {
            std::size_t len = std::min(SeqLength(static_cast<unsigned char>(s[i])), s.size() - i);
            std::uint32_t cp = CodePoint(s, i, len);
            const std::string_view piece = s.substr(i, len);
            if (cp == '\n') {
                flush();
                out.push_back({r, "", true, false});
            } else if (cp == ' ' || cp == '\t') {
                // The space stays with the word before it, so a new line starts with the next
                // word. The word cannot be empty here, so the flush pushes a token and the flag
                // lands on that one.
                word += piece;
                flush();
                if (!out.empty()) out.back().space = true;
            } else if (ClosesLine(cp)) {
                if (!word.empty()) {
                    word += piece;
                    // The opening mark is no longer last in the word, so a wide character that
                    // follows starts its own token.
                    opened = false;
                } else if (!out.empty() && out.back().run == r && !out.back().newline && !out.back().space) {
                    out.back().text += piece;
                } else {
                    word += piece;
                }
            } else if (OpensLine(cp)) {
                // A wide opening mark such as "（" ends the word before it, which allows a break in
                // front of the mark. A narrow "(" does not, so "f(x)" remains one token.
                if (BreaksAnywhere(cp)) flush();
                word += piece;
                opened = true;
            } else if (BreaksAnywhere(cp)) {
                // After an opening mark the wide character completes the pending word instead of
                // standing alone: "（中）" first yields "（中", and the closing mark is then appended
                // to that token.
                if (opened) {
                    word += piece;
                    flush();
                } else {
                    flush();
                    out.push_back({r, std::string(piece), false, false});
                }
            } else {
                word += piece;
                opened = false;
            }
            i += len;
        }
        // Words end with their run, even when the next run goes on without a space.
        flush();
    }
    return out;
}

} // namespace

// Names match exactly, in lower case. On failure `out` is unchanged, and ParseRichText then keeps
// the whole tag as text.
bool ParseTextColor(std::string_view v, Vector4& out) {
    // A leading quote removes the first and last characters, so a quoted "red" of five characters
    // becomes the three in the middle; a lone quote becomes empty.
    if (!v.empty() && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() >= 2 ? v.size() - 2 : 0);
    if (!v.empty() && v.front() == '#') return Hex(v.substr(1), out);
    static const std::array<std::pair<std::string_view, Vector4>, 16> names{{
        {"red", {1, 0, 0, 1}},         {"lime", {0, 1, 0, 1}},        {"green", {0, 0.5f, 0, 1}},
        {"blue", {0, 0, 1, 1}},        {"white", {1, 1, 1, 1}},       {"black", {0, 0, 0, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}}, {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"cyan", {0, 1, 1, 1}},       {"aqua", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},     {"purple", {0.5f, 0, 0.5f, 1}}, {"brown", {0.65f, 0.16f, 0.16f, 1}},
        {"clear", {0, 0, 0, 0}},
    }};
    for (const auto& [n, c] : names) {
        if (n == v) {
            out = c;
            return true;
        }
    }
    return false;
}

// Colours and sizes are stacks with the caller's values at the bottom, while bold and italic are
// nesting counters. "a<b>c</b>" gives a plain "a" and a bold "c". Empty text gives no runs, and
// with `rich` false everything is one run.
std::vector<TextRun> ParseRichText(std::string_view text, const Vector4& color, int size, bool rich) {
    std::vector<TextRun> runs;
    std::vector<Vector4> colors{color};
    std::vector<int> sizes{size};
    int bold = 0, italic = 0;
    std::string current;
    // Must run before a style changes, because it stamps the collected text with the style in
    // force at that moment.
    auto emit = [&] {
        if (current.empty()) return;
        runs.push_back({std::move(current), colors.back(), sizes.back(), bold > 0, italic > 0});
        current.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (rich && text[i] == '<') {
            auto close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                bool known = true;
                Vector4 c;
                if (tag.starts_with("color=") && ParseTextColor(tag.substr(6), c)) {
                    emit();
                    colors.push_back(c);
                } else if (tag == "/color") {
                    emit();
                    // The bottom entry is never popped, so a surplus closing tag falls back to the
                    // caller's colour and back() stays valid.
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag.starts_with("size=")) {
                    std::string n(tag.substr(5));
                    char* end = nullptr;
                    long v = std::strtol(n.c_str(), &end, 10);
                    // The whole value must be a number from 1 to 999: "20" passes, while "20px",
                    // "0" and an empty value leave the tag as text.
                    if (end && *end == '\0' && v > 0 && v < 1000) {
                        emit();
                        sizes.push_back(static_cast<int>(v));
                    } else {
                        known = false;
                    }
                } else if (tag == "/size") {
                    emit();
                    if (sizes.size() > 1) sizes.pop_back();
                } else if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i") {
                    emit();
                    int& counter = tag.back() == 'b' ? bold : italic;
                    // The slash decides the direction and the last letter the counter. Stopping at
                    // zero keeps a stray closing tag from cancelling a later opening one.
                    counter = std::max(0, counter + (tag.front() == '/' ? -1 : 1));
                } else {
                    known = false;
                }
                if (known) {
                    // The loop's own increment then steps past the ">".
                    i = close;
                    continue;
                }
            }
        }
        // Only the "<" of an unknown tag is added here, and scanning resumes right behind it, so
        // "<<b>x" still finds the bold tag and keeps the first "<".
        current += text[i];
    }
    emit();
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    // The colour and size passed are arbitrary, since only the text of the runs is used.
    for (const auto& r : ParseRichText(text, Vector4(1.f), 14, true)) out += r.text;
    return out;
}

// Fills lines greedily with tokens first, then trims, measures and stacks them. The result has at
// least one line, even for no runs, when that line is 14 high.
TextBlock LayoutText(const std::vector<TextRun>& runs, float wrapWidth, float lineSpacing, IPainter& painter) {
    TextBlock block;
    std::vector<Token> tokens = Tokens(runs);
    int lastSize = runs.empty() ? 14 : runs.front().size;
    block.lines.emplace_back();
    auto endLine = [&] { block.lines.emplace_back(); };
    auto place = [&](const Token& t) {
        TextLine& line = block.lines.back();
        const TextRun& run = runs[t.run];
        // Neighbouring tokens of equal style merge into one piece, so the final measurement sees
        // whole stretches of text rather than single words.
        if (!line.pieces.empty() && line.pieces.back().run.color == run.color && line.pieces.back().run.size == run.size &&
            line.pieces.back().run.bold == run.bold && line.pieces.back().run.italic == run.italic) {
            line.pieces.back().run.text += t.text;
        } else {
            TextLine::Piece piece;
            piece.run = run;
            piece.run.text = t.text;
            line.pieces.push_back(std::move(piece));
        }
    };
    auto measureLine = [&](TextLine& line) {
        float x = 0.f;
        line.height = 0.f;
        for (auto& p : line.pieces) {
            p.x = x;
            p.size = painter.MeasureText(p.run.text, p.run.size);
            x += p.size.x;
            line.height = std::max(line.height, p.size.y);
        }
        line.width = x;
    };
    float lineWidth = 0.f;
    for (const Token& t : tokens) {
        lastSize = runs[t.run].size;
        if (t.newline) {
            endLine();
            lineWidth = 0.f;
            continue;
        }
        float w = painter.MeasureText(t.text, runs[t.run].size).x;
        // The first token of a line is never wrapped, so one wider than the limit overflows
        // instead of leaving an empty line. With a limit of 100 and 60 used, a token of 45 that
        // measures 40 without its spaces still fits. The 0.01 absorbs rounding.
        if (wrapWidth > 0.f && lineWidth > 0.f && lineWidth + w > wrapWidth + 0.01f) {
            // Trailing spaces of the word before the break do not count.
            float trimmed = painter.MeasureText(std::string(t.text.begin(), std::find_if(t.text.rbegin(), t.text.rend(), [](char c) { return c != ' '; }).base()), runs[t.run].size).x;
            if (lineWidth + trimmed > wrapWidth + 0.01f) {
                endLine();
                lineWidth = 0.f;
            }
        }
        place(t);
        // Counts the trailing spaces too, because the next token stands after them.
        lineWidth += w;
    }
    float y = 0.f;
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        TextLine& line = block.lines[i];
        // Trailing spaces do not widen a line.
        if (!line.pieces.empty()) {
            auto& last = line.pieces.back().run.text;
            while (!last.empty() && last.back() == ' ') last.pop_back();
        }
        measureLine(line);
        // A line without text gets a height from the font size, so blank lines take up room. By
        // now `lastSize` is that of the block's last token.
        if (line.height <= 0.f) line.height = static_cast<float>(lastSize);
        block.width = std::max(block.width, line.width);
        // Spacing scales the step to the next line but not the last line: two lines of 20 at a
        // spacing of 1.5 give 30 + 20 = 50.
        y += i + 1 < block.lines.size() ? line.height * lineSpacing : line.height;
    }
    block.height = y;
    return block;
}

} // namespace engine
