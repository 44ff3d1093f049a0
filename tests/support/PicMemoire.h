#pragma once

#include <QByteArray>
#include <QFile>

#include <malloc.h>

// The tests that bound what a large input costs in memory read the peak of the process's resident
// memory (Linux's /proc/self/status). Under AddressSanitizer its own memory would be counted: they
// are skipped there (SOUS_ASAN).
#if defined(__SANITIZE_ADDRESS__)
#define SOUS_ASAN
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOUS_ASAN
#endif
#endif

// A figure of /proc/self/status ("VmRSS:", "VmHWM:"), in bytes; -1 when it cannot be read.
inline qint64 memoireResidente(const QByteArray& ligne) {
    QFile etat(QStringLiteral("/proc/self/status"));
    if (!etat.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& l : etat.readAll().split('\n'))
        if (l.startsWith(ligne))
            return l.mid(ligne.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// What the process holds resident from now on, over what it holds now: croissance() is the peak's
// growth since the start. The allocator first gives back the memory it keeps free, so that a
// later allocation that reuses it counts as it would in a fresh process.
class PicMemoire {
public:
    // False where the peak cannot be set back.
    bool demarrer() {
        malloc_trim(0);
        QFile pointe(QStringLiteral("/proc/self/clear_refs"));
        if (!pointe.open(QIODevice::WriteOnly) || pointe.write("5") != 1 || !pointe.flush())
            return false;
        m_depart = memoireResidente("VmRSS:");
        return m_depart >= 0;
    }
    qint64 croissance() const { return memoireResidente("VmHWM:") - m_depart; }

private:
    qint64 m_depart = -1;
};
