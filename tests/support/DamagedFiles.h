#pragma once
// Damaged copies of a file the program reads, as a school server or a careless
// copy leaves them: gone, empty, grown to 50 MB, or random bytes.

#include <algorithm>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace testing_support {

enum class Damage { Missing, Empty, Huge, RandomBytes };

struct DamageCase {
  Damage damage;
  const char* name;
};
inline constexpr DamageCase kDamages[] = {
    {Damage::Missing, "missing"},
    {Damage::Empty, "empty"},
    {Damage::Huge, "50 MB"},
    {Damage::RandomBytes, "random bytes"},
};

// The size of a grown file.
inline constexpr qint64 kHugeBytes = qint64(50) << 20;

// n bytes of noise, the same for the same seed.
inline QByteArray RandomBytes(qsizetype n, quint32 seed = 12345) {
  QByteArray bytes(n, Qt::Uninitialized);
  for (char& c : bytes) c = char((seed = seed * 1103515245u + 12345u) >> 24);
  return bytes;
}

// Puts the damaged copy of a file whose sound content is original at path: a
// grown file is original over and over up to kHugeBytes, written a piece at a
// time. Returns false when it could not be written.
inline bool WriteDamaged(const QString& path, Damage damage, const QByteArray& original) {
  QFile::remove(path);
  if (damage == Damage::Missing) return true;
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  switch (damage) {
    case Damage::Missing:
    case Damage::Empty:
      return true;
    case Damage::RandomBytes:
      return f.write(RandomBytes(64 * 1024)) == 64 * 1024;
    case Damage::Huge: {
      QByteArray piece;
      while (piece.size() < (1 << 20)) piece += original.isEmpty() ? QByteArray("x\n") : original;
      for (qint64 left = kHugeBytes; left > 0;) {
        const qsizetype n = qsizetype(std::min<qint64>(left, piece.size()));
        if (f.write(piece.constData(), n) != n) return false;
        left -= n;
      }
      return true;
    }
  }
  return false;
}

}  // namespace testing_support
