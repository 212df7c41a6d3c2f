#pragma once
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace crash {

// One run of the crash driver on a data folder, its output read line by line.
class DriverProcess {
public:
    // Starts the driver on `data` with the game's content; its log goes to `log`
    // (appended). `points` < 0 plays save points until killed.
    DriverProcess(const std::filesystem::path& data, const std::filesystem::path& log, long points = -1);
    // Starts the driver on `data` with the given options besides the folders.
    DriverProcess(const std::filesystem::path& data, const std::filesystem::path& log,
                  const std::vector<std::string>& options);
    // Another program and its whole command line after its name.
    struct Command {
        std::string program;
        std::vector<std::string> args;
    };
    DriverProcess(const Command& command, const std::filesystem::path& log);
    ~DriverProcess();
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;

    // The next line, waiting at most `wait`; none at the end of the output or on time-out.
    std::optional<std::string> Line(std::chrono::milliseconds wait);
    // Kills the driver with SIGKILL and waits for it.
    void Kill();
    // Waits for the driver to end; its exit status (-1 when it was killed by a signal).
    int Wait();
    // The lines printed before the end of the output (after a kill or an exit).
    std::vector<std::string> Rest();

private:
    void Start(const std::string& program, std::vector<std::string> words, const std::filesystem::path& log);

    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
    bool ended_ = false;
};

// The numbers of a "loaded ..." line, by name.
std::map<std::string, long> LoadedNumbers(const std::string& line);

// Runs the driver for `points` save points on `data` to its end and returns the numbers
// of its "loaded" line (what it found at start); a run that did not load or end well
// fails the calling test.
std::map<std::string, long> PlayPoints(const std::filesystem::path& data, const std::filesystem::path& log, long points);

// The files set aside in `folder` whose names start with `stem` ("database", "prefs").
std::vector<std::filesystem::path> SetAside(const std::filesystem::path& folder, const std::string& stem);

// The whole content of a file, as bytes.
std::string FileText(const std::filesystem::path& file);

} // namespace crash
