// Leaving a window that reads aloud: Continue or OK, Return, Escape and the
// close box each close it and cut its speech off once; with speech off there
// is no icon and nothing to cut off.

#include <functional>

#include <QPushButton>
#include <QTest>

#include "AdvisersFixture.h"
#include "advisers/FileWindow.h"
#include "advisers/MarketingWindow.h"
#include "advisers/StaffDialogWindow.h"
#include "platform/widgets/SpeakerIcon.h"

using namespace advisers_tests;

namespace {

// What a leaving test needs from an opened window: the dialog to close, the speaker icon whose
// click starts speech, and the button that dismisses it.
struct Opened {
  QDialog* window;
  QWidget* icon;
  QPushButton* button;  // Continue or OK
};

struct Kind {
  const char* name;
  std::function<Opened()> open;
};

// The icon is taken as the window's Canvas1, so each window class used here must have one.
template <class W>
Opened opened(W* w, QPushButton* button) {
  return {w, w->Canvas1(), button};
}

const Kind kWindows[] = {
    {"meeting",
     [] {
       StaffDialogWindow* w = StaffDialogWindow::instance();
       // The meeting window is given a text of its own before it shows; kind 0 is its first
       // character.
       w->LoadParameters(QStringLiteral("Hello.\n"), QImage(), 0);
       w->show();
       return opened(w, w->ContinuePushButton());
     }},
    {"marketing",
     [] {
       MarketingWindow* w = MarketingWindow::instance();
       w->show();
       return opened(w, w->OkBtn());
     }},
    {"parts database",
     [] {
       FileWindow* w = FileWindow::instance();
       w->show();
       return opened(w, w->ContinuePushButton());
     }},
};

struct Way {
  const char* name;
  std::function<void(const Opened&)> leave;
};

// Each of these ways is tried on each window in kWindows, twelve cases in all.
const Way kWays[] = {
    {"button", [](const Opened& o) { QTest::mouseClick(o.button, Qt::LeftButton); }},
    {"Return", [](const Opened& o) { QTest::keyClick(o.window, Qt::Key_Return); }},
    {"Escape", [](const Opened& o) { QTest::keyClick(o.window, Qt::Key_Escape); }},
    {"close box", [](const Opened& o) { o.window->close(); }},
};

class LeavingTest : public AdvisersTest {};

// Speech records are cleared at the start of each case, so the one channel opened by the icon
// click is always channels[0]. The QPointer turns null once the window is deleted; that is why
// visibility is checked only while it still exists.
TEST_F(LeavingTest, EveryWayOutClosesTheWindowAndCutsItsSpeechOff) {
  for (const Kind& kind : kWindows) {
    for (const Way& way : kWays) {
      SCOPED_TRACE(std::string(kind.name) + " by " + way.name);
      speech.spoken.clear();
      speech.interrupts.clear();
      speech.channels.clear();
      const Opened o = kind.open();
      const QPointer<QDialog> window(o.window);
      // Exactly one channel must open here; otherwise the cut-off checks below would read the
      // wrong channel or none.
      QTest::mouseClick(o.icon, Qt::LeftButton);
      ASSERT_EQ(speech.channels.size(), 1u);
      way.leave(o);
      EXPECT_FALSE(window && window->isVisible());
      EXPECT_EQ(speech.interruptCount(), 1);
      EXPECT_TRUE(speech.channels[0]->cutOff);
      // Closed windows are deleted only when posted deferred deletes run, so the null check needs
      // this flush first.
      flush();
      EXPECT_TRUE(window.isNull()) << "deleted once closed";
    }
  }
}

TEST_F(LeavingTest, WithSpeechOffThereIsNoIconAndNothingToCutOff) {
  Preferences::SpeechOn = false;
  for (const Kind& kind : kWindows) {
    SCOPED_TRACE(kind.name);
    const Opened o = kind.open();
    EXPECT_FALSE(o.icon->isVisible());
    // The button still closes the window even though there is no speech to cut off.
    QTest::mouseClick(o.button, Qt::LeftButton);
    EXPECT_FALSE(o.window->isVisible());
    flush();
  }
  EXPECT_TRUE(speech.spoken.isEmpty());
  // Speech switched on again shows the icon at the next opening.
  Preferences::SpeechOn = true;
  // kWindows[0] is the meeting window.
  const Opened o = kWindows[0].open();
  EXPECT_TRUE(o.icon->isVisible());
}

}  // namespace
