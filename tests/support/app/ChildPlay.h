#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

// What `play` returns, run in a fresh process (a child of this one) that writes it to
// `file` and ends, so that one run's process state never reaches the next.
template <typename Play>
std::string PlayInChild(const std::filesystem::path& file, Play&& play) {
    const pid_t child = fork();
    if (child == 0) {
        std::ofstream(file) << play();
        std::_Exit(0);
    }
    if (child < 0) return "fork failed";
    int status = 0;
    waitpid(child, &status, 0);
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace testing_support
