// The real game (the same boot, flows, pages and automatic player as bastion) with one
// more option for the crash tests: --kill-at-commit N kills the process with SIGKILL
// just before the Nth transaction of this run would be committed to the database, so
// that the file holds exactly the first N-1. Every run ends its output with a line
// "commits C": the transactions it committed. With --tell-commits it also prints a line
// "commit N" as each one is about to be committed, so that a test can tell which of a
// run's commits came before a line of the game's.
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "GameMain.h"

namespace {

std::atomic<long> killAt{-1};
std::atomic<long> commits{0};
std::atomic<bool> tell{false};

int onCommit(void*) {
    const long n = ++commits;
    if (n == killAt) ::raise(SIGKILL);
    if (tell) {
        std::printf("commit %ld\n", n);
        std::fflush(stdout);
    }
    return 0;
}

// Every connection the store opens reports its commits.
int onOpen(sqlite3* db, const char**, const sqlite3_api_routines*) {
    sqlite3_commit_hook(db, onCommit, nullptr);
    return SQLITE_OK;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--kill-at-commit" && i + 1 < argc) {
            killAt = std::strtol(argv[++i], nullptr, 10);
            continue;
        }
        if (word == "--tell-commits") {
            tell = true;
            continue;
        }
        args.push_back(word);
    }
    app::ParseResult parsed = app::ParseArguments(args);
    if (!parsed.ok) {
        std::fprintf(stderr, "crash_game: %s\n", parsed.error.c_str());
        return 2;
    }
    sqlite3_auto_extension(reinterpret_cast<void (*)(void)>(onOpen));
    const int status = app::RunGame(parsed.options);
    std::printf("commits %ld\n", commits.load());
    std::fflush(stdout);
    return status;
}
