#pragma once
// Troubles a file can meet, made for tests so that they hold for every user,
// root included (where the permissions of a folder stop no one): a place no
// file can be written to, and a disk as good as full.

#include <csignal>

#include <sys/resource.h>

#include <QFile>
#include <QFileInfo>
#include <QString>

namespace testing_support {

// A path below the regular file at file (made, empty, when there is nothing
// there): no one can make, replace or write a file there.
inline QString pathBelowAFile(const QString& file, const QString& name = QStringLiteral("Saved.txt")) {
  if (!QFileInfo::exists(file)) QFile(file).open(QIODevice::WriteOnly);
  return file + u'/' + name;
}

// While this lives, files may grow no larger than limit bytes: the disk is as
// good as full. (A write past the limit fails instead of ending the program.)
class FullDisk {
 public:
  explicit FullDisk(rlim_t limit = 100) {
    ::getrlimit(RLIMIT_FSIZE, &m_Old);
    m_OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = m_Old;
    small.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &m_Old);
    std::signal(SIGXFSZ, m_OldHandler);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit m_Old{};
  void (*m_OldHandler)(int) = nullptr;
};

}  // namespace testing_support
