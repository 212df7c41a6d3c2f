#pragma once
#include <string>

struct _TTF_Font;

namespace engine {

// The text font, opened on first use and set to the size each use asks for. The
// default face is Noto Sans CJK, which covers Latin, Chinese and Japanese. One face
// serves every size: each open face keeps its own copy of the font's tables, several
// megabytes for this one.
class SdlFont {
public:
    static constexpr const char* DefaultPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

    explicit SdlFont(std::string path = DefaultPath);
    ~SdlFont();
    SdlFont(const SdlFont&) = delete;
    SdlFont& operator=(const SdlFont&) = delete;

    // The font set to `size` (4 to 256), valid until the next call; null (logged once)
    // when the font cannot be opened.
    _TTF_Font* At(int size);
    bool Available();

private:
    std::string path_;
    _TTF_Font* font_ = nullptr;
    int size_ = 0;
    bool failed_ = false;
    bool ttfStarted_ = false;
};

} // namespace engine
