// stdout_closed
//
// A test tool, started as a program would be, with standard output closed:
// exits 0 where descriptor 1 is really closed when the program starts, and
// otherwise says what holds it and exits 1. Something started before the
// entry point can take the free descriptor (a preloaded library that opens
// a file, as the time variation of a reproducibility test does), or the
// runtime can reopen it (node's WASI on /dev/null); a program's write error
// cannot be tested there, and the test says so.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

int main()
{
    struct stat status {};
    if (fstat(1, &status) != 0 && errno == EBADF) {
        return 0;
    }
    std::fprintf(stderr, "descriptor 1 is open at start-up (mode %o, size %lld)\n",
                 static_cast<unsigned>(status.st_mode), static_cast<long long>(status.st_size));
    return 1;
}
