// hung_up_terminal <command> [<argument>...]
//
// Runs the command with its standard output on a pseudo-terminal whose
// other side has hung up: the master side is closed before the command
// starts. The C library still sees a terminal and buffers by line, so each
// write fails (EIO on Linux) inside the program's printing calls, and not
// at its last flush. Exits with the command's status, or 77 (skipped)
// where the system has no pseudo-terminals or cannot start a program in
// place of this one (CURVES_HAS_PSEUDO_TERMINALS, which configure finds).
#include <cstdio>

#if !CURVES_HAS_PSEUDO_TERMINALS

int main()
{
    std::puts("skipped: this system has no pseudo-terminals, or cannot start a program in place "
              "of another");
    return 77;
}

#else

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: hung_up_terminal <command> [<argument>...]\n", stderr);
        return 2;
    }
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        std::printf("skipped: no pseudo-terminal: %s\n", std::strerror(errno));
        return 77;
    }
    const char* const slave_name = ptsname(master);
    const int slave = slave_name == nullptr ? -1 : open(slave_name, O_RDWR | O_NOCTTY);
    if (slave < 0) {
        std::printf("skipped: cannot open the pseudo-terminal: %s\n", std::strerror(errno));
        return 77;
    }
    close(master);
    if (dup2(slave, STDOUT_FILENO) < 0) {
        std::perror("hung_up_terminal: dup2");
        return 2;
    }
    close(slave);
    execvp(argv[1], argv + 1);
    std::fprintf(stderr, "hung_up_terminal: %s: %s\n", argv[1], std::strerror(errno));
    return 127;
}

#endif
