// The plain windows of the menus that exist once: the keys that dismiss
// them, a new window after one closed, and where they stand when shown again.

#include <functional>

#include <QTest>

#include "endgame/TopTenWindow.h"
#include "records/EventLogWindow.h"
#include "records/WorksheetWnd.h"
#include "shell/ShellFixture.h"
#include "support/FakeScreen.h"

namespace {

class SingleWindowTest : public shell_tests::ShellTest {};

template <class W>
QWidget* one() {
  return W::instance();
}

const struct {
  const char* name;
  QWidget* (*window)();
  bool closesOnReturn;   // Return and Enter dismiss it
  bool closesOnEscape;   // Escape dismisses it
  bool keepsMovedPlace;  // shown again, it stays where the player moved it
} kWindows[] = {
    {"top ten", one<TopTenWindow>, true, true, false},
    {"business log", one<EventLogWindow>, true, true, false},
    {"worksheet", one<WorksheetWnd>, true, false, true},
};

}  // namespace

TEST_F(SingleWindowTest, DialogsCloseOnReturnEnterAndEscapeAndComeBackAsNewWindows) {
  for (const auto& kind : kWindows) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space}) {
      QWidget* window = kind.window();
      EXPECT_EQ(kind.window(), window) << kind.name << ": one window until it closes";
      window->show();
      QTest::keyClick(window, key);
      const bool dismissed = key == Qt::Key_Escape ? kind.closesOnEscape : kind.closesOnReturn && key != Qt::Key_Space;
      EXPECT_EQ(window->isVisible(), !dismissed) << kind.name << " after key " << key;
      if (!dismissed) window->close();
      // Closed but not yet deleted: the accessor already makes a new one.
      EXPECT_NE(kind.window(), window) << kind.name << " after key " << key;
      shell_tests::closeStrayWindows();
    }
  }
}

TEST_F(SingleWindowTest, ModalDialogsStandCentredAgainWhileTheOthersKeepTheirMovedPlace) {
  testing_support::FakeScreen screen;
  office.left = 100;
  office.width = 1024;
  for (const auto& kind : kWindows) {
    QWidget* window = kind.window();
    window->show();
    const int centred = 100 + (1024 - window->width()) / 2;
    EXPECT_EQ(window->x(), centred) << kind.name;
    window->move(7, 9);
    window->hide();
    window->show();
    EXPECT_EQ(window->x(), kind.keepsMovedPlace ? 7 : centred) << kind.name;
    EXPECT_EQ(window->y(), 9) << kind.name;
    shell_tests::closeStrayWindows();
  }
}
