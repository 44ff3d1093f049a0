// Loaded with LD_PRELOAD into a test's child process, stands for a save on a USB key cut short by a
// pulled key or a power cut: unnamed temporary files are refused, as on a FAT file system, so that
// an atomic save names its temporary file beside the target; the process dies at its first file
// sync, once that file is written and before it is renamed.
#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

extern "C" {

namespace {

using Ouvrir = int (*)(const char*, int, ...);

int ouvrir(const char* nom, const char* chemin, int options, va_list arguments) {
    const mode_t mode =
        (options & O_CREAT) || (options & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
    if ((options & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    const auto vrai = reinterpret_cast<Ouvrir>(dlsym(RTLD_NEXT, nom));
    return vrai(chemin, options, mode);
}

} // namespace

// Both names: the program's own calls use one, Qt's the other.
int open(const char* chemin, int options, ...) {
    va_list arguments;
    va_start(arguments, options);
    const int fd = ouvrir("open", chemin, options, arguments);
    va_end(arguments);
    return fd;
}

int open64(const char* chemin, int options, ...) {
    va_list arguments;
    va_start(arguments, options);
    const int fd = ouvrir("open64", chemin, options, arguments);
    va_end(arguments);
    return fd;
}

int fdatasync(int) {
    raise(SIGKILL);
    return -1;
}

int fsync(int) {
    raise(SIGKILL);
    return -1;
}
}
