// stdout_closed
//
// A test tool, started as a program would be, with standard output closed:
// exits 0 where descriptor 1 is really closed when the program starts, that
// is, where a write of no bytes to it fails for a bad descriptor or handle,
// and otherwise says what holds it and exits 1. Something started before
// the entry point can take the free descriptor (a preloaded library that
// opens a file, as the time variation of a reproducibility test does), or
// the runtime can reopen it (node's WASI on /dev/null); a program's write
// error cannot be tested there, and the test says so. A write of no bytes
// changes no file.
#include <cstdio>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <unistd.h>
#endif

namespace {

bool stdout_closed()
{
#ifdef _WIN32
    // wine hands a closed descriptor a handle that every write refuses.
    const intptr_t handle = _get_osfhandle(1);
    if (handle == -1 || handle == -2) {
        return true;
    }
    DWORD written = 0;
    return WriteFile(reinterpret_cast<HANDLE>(handle), "", 0, &written, nullptr) == 0 &&
           GetLastError() == ERROR_INVALID_HANDLE;
#else
    return write(STDOUT_FILENO, "", 0) < 0 && errno == EBADF;
#endif
}

} // namespace

int main()
{
    if (stdout_closed()) {
        return 0;
    }
    struct stat status {};
    fstat(1, &status);
    std::fprintf(stderr, "descriptor 1 is open at start-up (mode %o, size %lld)\n",
                 static_cast<unsigned>(status.st_mode), static_cast<long long>(status.st_size));
    return 1;
}
