// default_sigpipe <command> [<argument>...]
//
// A test tool: runs the command with SIGPIPE at its default action, whatever
// the caller's disposition, so that a write to a pipe whose reader has gone
// ends the command by the signal. Where the platform has no SIGPIPE it says
// so and exits with 77, which the test counts as skipped.
#include <csignal>
#include <cstdio>

#ifdef SIGPIPE
#include <unistd.h>
#endif

int main(int argc, char** argv)
{
#ifndef SIGPIPE
    static_cast<void>(argc);
    static_cast<void>(argv);
    std::puts("skipped: this platform has no SIGPIPE");
    return 77;
#else
    if (argc < 2) {
        std::fputs("usage: default_sigpipe <command> [<argument>...]\n", stderr);
        return 2;
    }
    std::signal(SIGPIPE, SIG_DFL);
    execvp(argv[1], argv + 1);
    std::perror(argv[1]);
    return 127;
#endif
}
