/*
 * Runs a program as a child process, with its standard output on a pipe and its error output
 * appended to a log file. The constructors put the command line together and hand it to Start,
 * which forks. Line cuts lines out of buffer_ and refills it from the pipe, and Wait reaps the
 * child and clears pid_, which Kill and the destructor check. The functions at the end build on
 * this to play one whole run and look at the folder it leaves.
 */
#include "DriverProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/FrameworkTest.h"

namespace crash {

DriverProcess::DriverProcess(const std::filesystem::path& data, const std::filesystem::path& log, long points)
    : DriverProcess(data, log, std::vector<std::string>{"--points", std::to_string(points)}) {}

DriverProcess::DriverProcess(const std::filesystem::path& data, const std::filesystem::path& log,
                             const std::vector<std::string>& options) {
    const std::string content = (testing_support::SourceDir() / "content").string();
    std::vector<std::string> words = {CRASH_DRIVER, "--data", data.string(), "--content", content};
    words.insert(words.end(), options.begin(), options.end());
    Start(CRASH_DRIVER, std::move(words), log);
}

DriverProcess::DriverProcess(const Command& command, const std::filesystem::path& log) {
    std::vector<std::string> words = {command.program};
    words.insert(words.end(), command.args.begin(), command.args.end());
    Start(command.program, std::move(words), log);
}

void DriverProcess::Start(const std::string& program, std::vector<std::string> words,
                          const std::filesystem::path& log) {
    int pipeEnds[2];
    // Both pipe ends close in the child at exec; the copy dup2 makes on its standard output does
    // not inherit the flag and stays open.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    std::vector<char*> argv;
    // The pointers lead into the strings of `words`, which must stay unchanged until execv.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork");
    // If execv fails the child leaves with 127, which Wait returns, and _exit keeps it from
    // flushing output buffers copied from the parent.
    if (pid_ == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        int logFd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (logFd >= 0) ::dup2(logFd, STDERR_FILENO);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    // Were the parent's write end still open, read would never report the end of the output.
    out_ = pipeEnds[0];
}

DriverProcess::~DriverProcess() {
    if (pid_ > 0) Kill();
    if (out_ >= 0) ::close(out_);
}

std::optional<std::string> DriverProcess::Line(std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        // Buffered lines go first, even after the pipe has ended: one read of "a\nb\n" serves two
        // calls.
        std::size_t end = buffer_.find('\n');
        if (end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            return line;
        }
        // Text left without a newline, as after a kill in mid-line, is not returned.
        if (ended_) return std::nullopt;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd p{out_, POLLIN, 0};
        // A time-out or an interrupting signal goes round again, and the deadline decides.
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        char chunk[4096];
        ssize_t n = ::read(out_, chunk, sizeof chunk);
        if (n <= 0) ended_ = true;
        else buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

void DriverProcess::Kill() {
    // kill with a pid of -1 would signal every process it is allowed to.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    Wait();
}

int DriverProcess::Wait() {
    if (pid_ <= 0) return -1;
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // The system may reuse the number once the child is reaped, so a later Kill must not find it.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> DriverProcess::Rest() {
    // To the end of the output: a slow start (a sanitizer build on a loaded machine) may
    // leave seconds between two lines, and a short wait taken for the end dropped the
    // lines after it.
    std::vector<std::string> lines;
    while (auto line = Line(std::chrono::minutes(3))) lines.push_back(*line);
    return lines;
}

// "loaded save=3 pref=4" gives save 3 and pref 4; words without '=' are skipped.
std::map<std::string, long> LoadedNumbers(const std::string& line) {
    std::map<std::string, long> numbers;
    std::istringstream words(line);
    std::string word;
    words >> word;  // "loaded"
    while (words >> word) {
        std::size_t eq = word.find('=');
        if (eq != std::string::npos) numbers[word.substr(0, eq)] = std::strtol(word.c_str() + eq + 1, nullptr, 10);
    }
    return numbers;
}

std::map<std::string, long> PlayPoints(const std::filesystem::path& data, const std::filesystem::path& log, long points) {
    DriverProcess driver(data, log, points);
    auto loaded = driver.Line(std::chrono::seconds(20));
    EXPECT_TRUE(loaded && loaded->rfind("loaded ", 0) == 0) << loaded.value_or("(nothing)");
    // Read before Wait, since a child blocked on a full pipe would never exit.
    auto rest = driver.Rest();
    EXPECT_EQ(driver.Wait(), 0);
    EXPECT_FALSE(rest.empty() || rest.back() != "bye");
    return loaded ? LoadedNumbers(*loaded) : std::map<std::string, long>{};
}

std::vector<std::filesystem::path> SetAside(const std::filesystem::path& folder, const std::string& stem) {
    std::vector<std::filesystem::path> out;
    // "database.broken-1" matches the stem "database", "database.db" does not; the order is
    // unspecified.
    for (auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string().rfind(stem + ".broken-", 0) == 0) out.push_back(e.path());
    return out;
}

// A file that cannot be opened reads as an empty string.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

} // namespace crash
