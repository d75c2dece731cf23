#pragma once
// Troubles a file can meet, made for tests: a folder the program cannot
// write into, and a disk as good as full.

#include <csignal>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>

namespace testing_support {

// A folder the program cannot write into while this lives, also when the
// tests run as root (then the folder is made immutable). works() is false
// where neither can be done here.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const QString& folder) : m_Folder(folder) {
    QFile::setPermissions(m_Folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (!writable()) return;
    m_Immutable = setImmutable(true);
  }
  ~ReadOnlyFolder() {
    if (m_Immutable) setImmutable(false);
    QFile::setPermissions(m_Folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  bool works() const { return !writable(); }

 private:
  bool writable() const {
    QFile probe(QDir(m_Folder).filePath(QStringLiteral(".probe")));
    if (!probe.open(QIODevice::WriteOnly)) return false;
    probe.remove();
    return true;
  }
  bool setImmutable(bool on) const {
    const int fd = ::open(QFile::encodeName(m_Folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = false;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
  }
  QString m_Folder;
  bool m_Immutable = false;
};

// While this lives, files may grow no larger than limit bytes: the disk is as
// good as full.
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
