#pragma once
#include <map>
#include <string>

struct _TTF_Font;

namespace engine {

// The text font at each size, opened on first use. The default face is Noto Sans CJK,
// which covers Latin, Chinese and Japanese.
class SdlFont {
public:
    static constexpr const char* DefaultPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

    explicit SdlFont(std::string path = DefaultPath);
    ~SdlFont();
    SdlFont(const SdlFont&) = delete;
    SdlFont& operator=(const SdlFont&) = delete;

    // Null (logged once) when the font cannot be opened.
    _TTF_Font* At(int size);
    bool Available();

private:
    std::string path_;
    std::map<int, _TTF_Font*> fonts_;
    bool failed_ = false;
    bool ttfStarted_ = false;
};

} // namespace engine
