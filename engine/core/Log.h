#pragma once
#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {

// The engine log: every line of the game goes through this one logger.
namespace log {

std::shared_ptr<spdlog::logger> Logger();

template <typename... Args>
void Debug(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    Logger()->debug(fmt, std::forward<Args>(args)...);
}
template <typename... Args>
void Info(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    Logger()->info(fmt, std::forward<Args>(args)...);
}
template <typename... Args>
void Warning(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    Logger()->warn(fmt, std::forward<Args>(args)...);
}
template <typename... Args>
void Error(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    Logger()->error(fmt, std::forward<Args>(args)...);
}
inline void InfoText(const std::string& text) { Logger()->info("{}", text); }
inline void WarningText(const std::string& text) { Logger()->warn("{}", text); }
inline void ErrorText(const std::string& text) { Logger()->error("{}", text); }

// Sends the log to a file as well as the console (the app's --log option); false
// (with the reason in `error`) when the file cannot be opened for writing.
bool AddFileSink(const std::string& path, std::string* error = nullptr);
void SetLevel(spdlog::level::level_enum level);

// Keeps every line written while it lives (tests read them).
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> Lines() const;
    // Number of lines containing `text`.
    int Count(const std::string& text) const;
    bool Contains(const std::string& text) const { return Count(text) > 0; }
    // The lines written at `level` or above (warn: the warnings and errors).
    std::vector<std::string> LinesAtOrAbove(spdlog::level::level_enum level) const;
    void Clear();

private:
    struct Sink;
    std::shared_ptr<Sink> sink_;
};

} // namespace log
} // namespace engine
