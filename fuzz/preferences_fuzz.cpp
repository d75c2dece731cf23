// Feeds arbitrary bytes to the preference file's reader. Besides crashes and
// undefined behaviour, it checks that every value read lies within its
// field's range (a text's length in whole characters), and that what the
// values are written as reads back the same.

#include <cstddef>
#include <cstdint>

#include <QBuffer>
#include <QByteArray>

#include "model/Preferences.h"
#include "platform/PlainText.h"

namespace {

Preferences::Lines readBytes(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  return Preferences::ReadLines(buffer);
}

bool withinRanges() {
  for (const Preferences::Field& f : Preferences::Fields()) {
    if (auto* text = std::get_if<QString*>(&f.value); text && platform::characterCount(**text) > f.high) return false;
    if (auto* n = std::get_if<qint64*>(&f.value); n && (**n < f.low || **n > f.high)) return false;
    if (auto* r = std::get_if<float*>(&f.value); r && !(**r >= f.low && **r <= f.high)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray file = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  Preferences::ApplyLines(readBytes(file));
  if (!withinRanges()) __builtin_trap();
  const QByteArray written = Preferences::WriteLines(Preferences::CaptureLines());
  if (written.count('\n') != Preferences::kPreferenceLines) __builtin_trap();
  Preferences::ApplyLines(readBytes(written));
  if (Preferences::WriteLines(Preferences::CaptureLines()) != written) __builtin_trap();
  return 0;
}
