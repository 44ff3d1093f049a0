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

int open64(const char* chemin, int options, ...) {
    mode_t mode = 0;
    if ((options & O_CREAT) || (options & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, options);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    if ((options & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    using Ouvrir = int (*)(const char*, int, ...);
    static const auto vrai = reinterpret_cast<Ouvrir>(dlsym(RTLD_NEXT, "open64"));
    return vrai(chemin, options, mode);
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
