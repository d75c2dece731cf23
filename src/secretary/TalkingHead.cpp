#include "secretary/TalkingHead.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QMovie>

namespace {

// The start of every frame of the clip in a file, read once per run for
// each version of the file: reading them decodes every frame.
const std::vector<int>& frameStarts(const QString& file, const QByteArray& format) {
  struct Read {
    QDateTime modified;
    qint64 size = -1;
    std::vector<int> starts;
  };
  static std::map<QString, Read> read;
  const QFileInfo info(file);
  Read& r = read[file];
  if (r.size == info.size() && r.modified == info.lastModified()) return r.starts;
  r = {info.lastModified(), info.size(), {}};
  // A clip of this kind only steps forward, so a moment is found by
  // counting frames from the first.
  QImageReader reader(file, format);
  int start = 0;
  while (r.starts.size() < 10000 && reader.canRead() && !reader.read().isNull()) {
    r.starts.push_back(start);
    start += std::clamp(reader.nextImageDelay(), 0, 60000);
  }
  return r.starts;
}

}  // namespace

TalkingHead::TalkingHead(QWidget* parent) : QLabel(parent) {}

TalkingHead::~TalkingHead() { SetMovie(nullptr); }

void TalkingHead::SetMovie(std::shared_ptr<QMovie> movie, double seconds) {
  if (m_Movie) {
    m_Movie->disconnect(this);
    m_Movie->stop();
    QLabel::setMovie(nullptr);
  }
  m_Movie = std::move(movie);
  m_Playing = false;
  m_FrameStarts.clear();
  if (!m_Movie) {
    clear();
    return;
  }
  m_FrameStarts = frameStarts(m_Movie->fileName(), m_Movie->format());
  m_Movie->stop();
  const int frame = FrameAt(seconds);
  ShowFrame(frame < 0 ? 0 : frame);
  connect(m_Movie.get(), &QMovie::finished, this, [this] {
    if (m_Playing && m_Movie) m_Movie->start();
  });
  QLabel::setMovie(m_Movie.get());
}

void TalkingHead::Play() {
  if (!m_Movie) return;
  m_Playing = true;
  if (m_Movie->state() == QMovie::Paused) m_Movie->setPaused(false);
  else if (m_Movie->state() == QMovie::NotRunning) m_Movie->start();
}

void TalkingHead::Stop() {
  if (!m_Movie) return;
  m_Playing = false;
  if (m_Movie->state() == QMovie::Running) m_Movie->setPaused(true);
}

double TalkingHead::Position() const {
  if (!m_Movie) return 0;
  const int frame = m_Movie->currentFrameNumber();
  if (frame < 0 || std::size_t(frame) >= m_FrameStarts.size()) return 0;
  return m_FrameStarts.at(std::size_t(frame)) / 1000.0;
}

int TalkingHead::FrameAt(double seconds) const {
  if (m_FrameStarts.empty() || !std::isfinite(seconds)) return -1;
  const double ms = seconds * 1000.0;
  std::size_t target = 0;
  while (target + 1 < m_FrameStarts.size() && m_FrameStarts.at(target + 1) <= ms + 0.5) ++target;
  return int(target);
}

void TalkingHead::ShowFrame(int frame) {
  if (m_Movie->currentFrameNumber() == frame) return;
  // A clip of this kind is read forward only, a frame at a time: back to its
  // start when the frame lies behind, then on to it.
  if (m_Movie->currentFrameNumber() < 0 || m_Movie->currentFrameNumber() > frame) m_Movie->jumpToFrame(0);
  for (int shown = m_Movie->currentFrameNumber(); shown < frame; shown = m_Movie->currentFrameNumber()) {
    m_Movie->jumpToFrame(shown + 1);
    if (m_Movie->currentFrameNumber() <= shown) break;  // a frame that cannot be read
  }
}

void TalkingHead::SetPosition(double seconds) {
  if (!m_Movie) return;
  const int frame = FrameAt(seconds);
  if (frame < 0) return;
  const bool wasPlaying = m_Movie->state() == QMovie::Running;
  if (wasPlaying) m_Movie->setPaused(true);
  ShowFrame(frame);
  if (wasPlaying) m_Movie->setPaused(false);
}
