#include "engine/core/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <mutex>

namespace engine::log {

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

void AddFileSink(const std::string& path) {
    auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true);
    file->set_pattern("[%H:%M:%S.%e] [%l] %v");
    Logger()->sinks().push_back(file);
    Logger()->flush_on(spdlog::level::info);
}

void SetLevel(spdlog::level::level_enum level) { Logger()->set_level(level); }

struct Capture::Sink final : spdlog::sinks::base_sink<std::mutex> {
    std::vector<std::string> lines;
    std::mutex linesMutex;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        std::lock_guard<std::mutex> lock(linesMutex);
        lines.emplace_back(msg.payload.data(), msg.payload.size());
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

int Capture::Count(const std::string& text) const {
    std::lock_guard<std::mutex> lock(sink_->linesMutex);
    return static_cast<int>(std::count_if(sink_->lines.begin(), sink_->lines.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

void Capture::Clear() {
    std::lock_guard<std::mutex> lock(sink_->linesMutex);
    sink_->lines.clear();
}

} // namespace engine::log
