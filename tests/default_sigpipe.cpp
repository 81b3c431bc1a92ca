// default_sigpipe <command> [<argument>...]
//
// A test tool: runs the command with SIGPIPE at its default action, whatever
// the caller's disposition, so that a write to a pipe whose reader has gone
// ends the command by the signal. Where the platform has no SIGPIPE or
// cannot start a program in place of this one (CURVES_HAS_SIGPIPE_AND_EXEC,
// which configure finds), it says so on standard error and exits with 77,
// which the test counts as skipped.
#include <cstdio>

#if CURVES_HAS_SIGPIPE_AND_EXEC

#include <csignal>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: default_sigpipe <command> [<argument>...]\n", stderr);
        return 2;
    }
    std::signal(SIGPIPE, SIG_DFL);
    execvp(argv[1], argv + 1);
    std::perror(argv[1]);
    return 127;
}

#else

int main()
{
    // On standard error: standard output is the pipe without a reader.
    std::fputs(
        "skipped: this platform has no SIGPIPE, or cannot start a program in place of another\n",
        stderr);
    return 77;
}

#endif
