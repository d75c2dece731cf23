// The shipped sound effects: short, quiet enough to repeat, no clicks.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cmath>
#include <vector>

#include <QFile>

namespace {

// Holds the fmt chunk fields and the data chunk's 16-bit samples. Everything stays zero or empty
// when the file cannot be read.
struct Wave {
  int channels = 0, bits = 0, rate = 0, format = 0;
  std::vector<qint16> samples;
};

// Each byte goes through quint8 first, so bytes of 0x80 and above do not sign-extend into the
// higher bits.
quint32 le32(const char* p) {
  return quint32(quint8(p[0])) | quint32(quint8(p[1])) << 8 | quint32(quint8(p[2])) << 16 |
         quint32(quint8(p[3])) << 24;
}
quint16 le16(const char* p) { return quint16(quint8(p[0]) | quint8(p[1]) << 8); }

// Walks the RIFF chunks after the 12-byte header. Each chunk is a 4-byte id, a 4-byte
// little-endian size and a body padded to an even length.
Wave readWave(const QString& path) {
  Wave w;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return w;
  const QByteArray all = f.readAll();
  if (all.size() < 12 || !all.startsWith("RIFF") || all.mid(8, 4) != "WAVE") return w;
  qsizetype at = 12;
  while (at + 8 <= all.size()) {
    const QByteArray id = all.mid(at, 4);
    const qsizetype size = le32(all.constData() + at + 4);
    const char* body = all.constData() + at + 8;
    // A chunk whose size runs past the end of the file ends the walk, and whatever was read before
    // it is kept.
    if (at + 8 + size > all.size()) break;
    if (id == "fmt " && size >= 16) {
      w.format = le16(body);
      w.channels = le16(body + 2);
      w.rate = static_cast<int>(le32(body + 4));
      w.bits = le16(body + 14);
    } else if (id == "data") {
      // Reads two bytes per sample whatever the bits field says, and drops an odd trailing byte: a
      // size of 5 gives samples at 0 and 2.
      for (qsizetype i = 0; i + 1 < size; i += 2) w.samples.push_back(static_cast<qint16>(le16(body + i)));
    }
    // Skips the pad byte, so a chunk of size 5 puts the next one at at + 14.
    at += 8 + size + (size & 1);
  }
  return w;
}

}  // namespace

TEST(Sounds, EachEffectIsShortQuietAndStartsAndEndsInSilence) {
  const struct {
    const char* name;
    double seconds;
  } rows[] = {{"passed.wav", 0.070}, {"Failed.wav", 0.110}, {"Complete.wav", 1.5}};
  for (const auto& r : rows) {
    const Wave w = readWave(QStringLiteral(MARLET_SOURCE_DIR "/resources/") + r.name);
    ASSERT_FALSE(w.samples.empty()) << r.name;
    EXPECT_EQ(w.format, 1) << r.name;  // PCM
    EXPECT_EQ(w.channels, 1) << r.name;
    EXPECT_EQ(w.bits, 16) << r.name;
    // This is mono, so samples divided by rate gives the length: 3087 samples at 44100 Hz is 0.070
    // s.
    const double seconds = double(w.samples.size()) / w.rate;
    EXPECT_NEAR(seconds, r.seconds, 0.01) << r.name;
    EXPECT_LT(seconds, r.seconds < 1 ? 0.2 : 2.0) << r.name;

    int peak = 0;
    for (qint16 s : w.samples) peak = std::max(peak, std::abs(int(s)));
    // The peak is in decibels of full scale: a peak of 16384 gives 20·log10(0.50002), about -6.02
    // dB.
    const double dB = 20 * std::log10(peak / 32767.0);
    EXPECT_NEAR(dB, -6.0, 0.5) << r.name;

    // 5 ms fades: the first and last samples are near silence and rise smoothly.
    const std::size_t fade = static_cast<std::size_t>(w.rate / 200);
    for (std::size_t i = 0; i < 8; ++i) {
      // The end samples must stay under 2% of the peak. A peak below 50 makes the limit zero, so
      // nothing can pass.
      EXPECT_LT(std::abs(int(w.samples[i])), peak / 50) << r.name << " start " << i;
      EXPECT_LT(std::abs(int(w.samples[w.samples.size() - 1 - i])), peak / 50) << r.name << " end " << i;
    }
    int biggestJump = 0;
    for (std::size_t i = 1; i < fade; ++i)
      biggestJump = std::max(biggestJump, std::abs(int(w.samples[i]) - int(w.samples[i - 1])));
    // Inside the fade, no step between neighbouring samples may exceed a quarter of the peak,
    // which rules out a click at the start.
    EXPECT_LT(biggestJump, peak / 4) << r.name;
  }
}
