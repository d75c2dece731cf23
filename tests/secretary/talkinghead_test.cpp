// The secretary's talking head: one clip, shared by every meeting of a run,
// shown still at the moment asked for whatever frame the last meeting left
// it at.

#include <memory>
#include <optional>
#include <vector>

#include <QImage>
#include <QImageReader>
#include <QMovie>

#include "SecretaryFixture.h"
#include "secretary/TalkingHead.h"

using namespace secretary_tests;

namespace {

// The clip's frames as a reader on their own finds them: each one's image
// and its start in seconds.
struct Frame {
  QImage image;
  double start;
};

std::vector<Frame> framesOf(const QString& file) {
  std::vector<Frame> frames;
  QImageReader reader(file, "gif");
  int start = 0;
  while (reader.canRead()) {
    const QImage image = reader.read();
    if (image.isNull()) break;
    frames.push_back({image, start / 1000.0});
    start += reader.nextImageDelay();
  }
  return frames;
}

TEST_F(SecretaryTest, TheSharedClipShowsTheMomentAskedWhereverTheLastMeetingLeftIt) {
  const std::shared_ptr<QMovie> clip = Resources::ZovidTalk();
  ASSERT_TRUE(clip);
  const std::vector<Frame> frames = framesOf(clip->fileName());
  ASSERT_GE(frames.size(), 4u);
  const int last = int(frames.size()) - 1;
  struct Case {
    const char* name;
    std::optional<int> leftAt;  // the frame the last meeting left on screen
    double asked;               // seconds
    int shown;                  // the frame shown
  };
  const Case cases[] = {
      {"the run's first meeting, at her resting face", std::nullopt, 0.1, 1},
      {"the last meeting left her at rest", 1, 0.1, 1},
      {"the last meeting left her mid-word", last - 1, 0.1, 1},
      {"the last meeting left her at the clip's end", last, frames[2].start, 2},
      {"a moment inside a frame", 0, frames[2].start + 0.001, 2},
      {"the start", 2, 0.0, 0},
      {"past the end", 0, 1e6, last},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.leftAt) {
      TalkingHead earlier;
      earlier.SetMovie(clip, frames[std::size_t(*c.leftAt)].start);
      ASSERT_EQ(clip->currentFrameNumber(), *c.leftAt);
    }
    TalkingHead head;
    head.SetMovie(clip, c.asked);
    EXPECT_EQ(head.movie(), clip.get());
    EXPECT_FALSE(head.IsPlaying());
    EXPECT_EQ(clip->currentFrameNumber(), c.shown);
    EXPECT_DOUBLE_EQ(head.Position(), frames[std::size_t(c.shown)].start);
    EXPECT_EQ(clip->currentImage().convertToFormat(QImage::Format_ARGB32),
              frames[std::size_t(c.shown)].image.convertToFormat(QImage::Format_ARGB32));
  }
  // Without a moment, a clip is shown at its start; from there every moment
  // of it can be shown, forward and back.
  TalkingHead head;
  head.SetMovie(clip);
  EXPECT_EQ(clip->currentFrameNumber(), 0);
  for (const int frame : {2, last, 1, last - 1, 0}) {
    head.SetPosition(frames[std::size_t(frame)].start);
    EXPECT_EQ(clip->currentFrameNumber(), frame);
    EXPECT_DOUBLE_EQ(head.Position(), frames[std::size_t(frame)].start);
  }
}

}  // namespace
