#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"

namespace engine {

class IPainter;

// A piece of text in one colour and size.
struct TextRun {
    std::string text;
    Vector4 color{1.f};
    int size = 14;
    bool bold = false;
    bool italic = false;
};

// Splits rich text into runs: <color=#RRGGBB[AA]> or <color=name>, <size=n>, <b>, <i>
// and their closing tags (nested). A tag it does not know, or a stray "<", stays text.
std::vector<TextRun> ParseRichText(std::string_view text, const Vector4& color, int size, bool rich);
// The text without its tags.
std::string StripRichText(std::string_view text);
// "red", "lime", "#1E63B9", "#FF000080"; false for anything else.
bool ParseTextColor(std::string_view value, Vector4& out);

// Runs laid out into lines within a width: words wrap at spaces, Chinese and Japanese
// text between any two characters (never before closing punctuation such as "！" or
// after opening punctuation such as "（"); "\n" breaks a line.
struct TextLine {
    struct Piece {
        TextRun run;
        float x = 0.f;  // from the line's left
        Vector2 size{0.f};
    };
    std::vector<Piece> pieces;
    float width = 0.f;
    float height = 0.f;
};

struct TextBlock {
    std::vector<TextLine> lines;
    float width = 0.f;   // widest line
    float height = 0.f;  // all lines with their spacing
};

// Lays `runs` out; `wrapWidth` <= 0 does not wrap. Measures through `painter`.
TextBlock LayoutText(const std::vector<TextRun>& runs, float wrapWidth, float lineSpacing, IPainter& painter);

} // namespace engine
