#pragma once
// A label that plays a short clip: the secretary's talking head. It plays,
// stops and jumps to a moment of the clip; it loops while it plays. Without
// a clip it shows nothing and each of these does nothing.

#include <memory>
#include <vector>

#include <QLabel>

class QMovie;

class TalkingHead : public QLabel {
  Q_OBJECT
 public:
  explicit TalkingHead(QWidget* parent = nullptr);
  ~TalkingHead() override;
  TalkingHead(const TalkingHead&) = delete;
  TalkingHead& operator=(const TalkingHead&) = delete;

  // Shows movie (kept shared with its owner), still at the frame on screen
  // at that moment of the clip (its first frame by default); nullptr shows
  // none. A clip that already stands there, as a shared clip does from the
  // last window that showed it, is not decoded again.
  void SetMovie(std::shared_ptr<QMovie> movie, double seconds = 0.0);
  bool HasMovie() const { return m_Movie != nullptr; }

  // Plays from the frame shown, from the start again each time it ends.
  void Play();
  // Stops at the frame shown.
  void Stop();
  bool IsPlaying() const { return m_Playing; }
  // The moment shown, in seconds from the start: the start of its frame.
  double Position() const;
  // Shows the frame that is on screen at that moment of the clip.
  void SetPosition(double seconds);

 private:
  // The frame on screen at that moment, or -1 for none.
  int FrameAt(double seconds) const;
  // Shows that frame, decoding only when another one is shown.
  void ShowFrame(int frame);

  std::shared_ptr<QMovie> m_Movie;
  std::vector<int> m_FrameStarts;  // milliseconds from the start, by frame
  bool m_Playing = false;
};
