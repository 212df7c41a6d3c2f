/*
 * Parses the command line, then runs the game and returns its result; a parse error exits with 2,
 * help with 0.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "GameMain.h"

int main(int argc, char** argv) {
    // Skips argv[0], the program name.
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseArguments(args);
    if (!parsed.ok) {
        std::fprintf(stderr, "bastion: %s\n%s", parsed.error.c_str(), app::Usage().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::Usage().c_str(), stdout);
        return 0;
    }
    return app::RunGame(parsed.options);
}
