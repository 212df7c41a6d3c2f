/*
 * Owns one process-wide spdlog logger and the outputs attached to it. The logging helpers, the
 * file sink and Capture reach it through Logger(), so adding or removing a sink changes where
 * every later line goes. A Capture hangs an in-memory sink on the logger for its own lifetime and
 * answers queries from the lines stored there.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <mutex>

namespace engine::log {

// The static initialiser runs once, on the first call. Debug lines are dropped until SetLevel
// lowers the threshold from info.
std::shared_ptr<spdlog::logger> Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        auto l = std::make_shared<spdlog::logger>("bastion", console);
        l->set_pattern("[%H:%M:%S.%e] [%l] %v");
        l->set_level(spdlog::level::info);
        l->flush_on(spdlog::level::warn);
        return l;
    }();
    return logger;
}

bool AddFileSink(const std::string& path, std::string* error) {
    std::shared_ptr<spdlog::sinks::basic_file_sink_mt> file;
    try {
        // The true truncates: an existing file at this path loses its old contents.
        file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true);
    } catch (const spdlog::spdlog_ex& e) {
        if (error) *error = e.what();
        return false;
    }
    // Each sink has its own formatter, so the pattern given to the logger earlier does not reach a
    // sink added later.
    file->set_pattern("[%H:%M:%S.%e] [%l] %v");
    Logger()->sinks().push_back(file);
    // From here on info lines are flushed at once too, so the file keeps up with the run instead
    // of waiting for a warning.
    Logger()->flush_on(spdlog::level::info);
    return true;
}

void SetLevel(spdlog::level::level_enum level) { Logger()->set_level(level); }

struct Capture::Sink final : spdlog::sinks::base_sink<std::mutex> {
    // Parallel to levels: entry i of both describes the same line, so they grow and are cleared
    // together.
    std::vector<std::string> lines;
    std::vector<spdlog::level::level_enum> levels;
    // The base sink's own mutex covers writers only; Capture's readers take this one.
    std::mutex linesMutex;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        std::lock_guard<std::mutex> lock(linesMutex);
        lines.emplace_back(msg.payload.data(), msg.payload.size());
        levels.push_back(msg.level);
    }
    void flush_() override {}
};

Capture::Capture() : sink_(std::make_shared<Sink>()) { Logger()->sinks().push_back(sink_); }

Capture::~Capture() {
    auto& sinks = Logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), std::static_pointer_cast<spdlog::sinks::sink>(sink_)),
                sinks.end());
}

std::vector<std::string> Capture::Lines() const {
    std::lock_guard<std::mutex> lock(sink_->linesMutex);
    return sink_->lines;
}

// A line that holds the text twice counts once.
int Capture::Count(const std::string& text) const {
    std::lock_guard<std::mutex> lock(sink_->linesMutex);
    return static_cast<int>(std::count_if(sink_->lines.begin(), sink_->lines.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

std::vector<std::string> Capture::LinesAtOrAbove(spdlog::level::level_enum level) const {
    std::lock_guard<std::mutex> lock(sink_->linesMutex);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < sink_->lines.size(); ++i)
        if (sink_->levels[i] >= level) out.push_back(sink_->lines[i]);
    return out;
}

void Capture::Clear() {
    std::lock_guard<std::mutex> lock(sink_->linesMutex);
    sink_->lines.clear();
    sink_->levels.clear();
}

} // namespace engine::log
