#pragma once
// What the browser tests share: a company at its start, recorders for boxes
// and modal windows, a stand-in office at a place the test chooses on a
// screen large enough to hold every page where it is put, and clean-up of
// the pages a test leaves open.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "browser/frame/BrowserPage.h"
#include "browser/frame/HomeLinkClass.h"
#include "browser/frame/LinkClass.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "platform/ScreenArea.h"
#include "support/Fakes.h"
#include "support/StartCompany.h"
#include "support/widgets/FakeModalRunner.h"
#include "support/widgets/StrayWindows.h"

namespace browser_tests {

class BrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartNewCompany();
    Globals::ccurrency = 1;
    Preferences::CompanyName = QStringLiteral("Revov Adiduvira");
    Preferences::EasyOrderOption = true;
    platform::setAvailableScreenArea(QRect(-2000, 0, 6000, 3000));
    office.left = 100;
    office.width = 1024;
    Globals::InstallOfficeWindow([this]() -> OfficeServices* { return &office; });
  }

  void TearDown() override {
    testing_support::closeStrayWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Globals::InstallOfficeWindow(nullptr);
    platform::setAvailableScreenArea(std::nullopt);
  }

  // Lets the desktop deliver what the page's moves and resizes caused, and
  // closed pages be deleted.
  static void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // A press on a link and its release at a point of the link's own
  // coordinates, which may lie outside it.
  static void PressAndRelease(LinkClass* link, QPoint release = QPoint(5, 5)) {
    ASSERT_NE(link, nullptr);
    QTest::mousePress(link, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(link, Qt::LeftButton, Qt::NoModifier, release);
  }

  // Replaces the text of a field as the player does: select it all and type.
  static void Type(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    if (text.isEmpty())
      QTest::keyClick(field, Qt::Key_Delete);
    else
      QTest::keyClicks(field, text);
  }

  // A colour of a control's palette.
  static QColor ColourOf(const QWidget* w, QPalette::ColorRole role = QPalette::WindowText) {
    return w->palette().color(role);
  }

  // The browser pages on the screen, by title.
  static QStringList OpenPages() {
    QStringList titles;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && qobject_cast<BrowserPage*>(w)) titles << w->windowTitle();
    titles.sort();
    return titles;
  }

  testing_support::FakePrompts prompts;
  testing_support::FakeModalRunner runner;
  testing_support::FakeOffice office;
};

}  // namespace browser_tests
