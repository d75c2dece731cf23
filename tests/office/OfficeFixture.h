#pragma once
// What the office tests share: a company at its start values, recorders for
// boxes and modal windows, a private resources folder (empty unless a test
// puts pictures in it), a screen whose available area gives the office its
// design size and whose windows have no frame, and a fresh office window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "office/Office1024Window.h"
#include "platform/ProgramEnd.h"
#include "platform/ScreenArea.h"
#include "support/Fakes.h"
#include "support/widgets/FakeModalRunner.h"
#include "support/widgets/StrayWindows.h"

namespace office_tests {

// An available area of 1707 x 1280 gives an office of exactly 1024 x 768.
inline const QRect kDesignArea(0, 0, 1707, 1280);

using testing_support::closeStrayWindows;

class OfficeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(resources.isValid());
    GameState::ResetToLaunchValues();
    Globals::ResetToLaunchValues();
    Preferences::SpeechOn = true;
    StartCompany();
    Resources::SetFolder(resources.path());
    Resources::ResetCaches();
    platform::setAvailableScreenArea(kDesignArea);
    platform::setWindowFrame(QMargins());
    platform::setProgramEnd([this] { ++quits; });
  }

  void TearDown() override {
    Globals::InstallOfficeWindow(nullptr);
    closeStrayWindows(office);
    if (office) {
      Globals::AlreadyDoneSaveCheck = true;
      delete office.data();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::setProgramEnd(nullptr);
    platform::setAvailableScreenArea(std::nullopt);
    platform::setWindowFrame(std::nullopt);
    Resources::SetFolder(QString());
    Resources::ResetCaches();
  }

  // The figures of a new game with the default preferences.
  static void StartCompany() {
    using namespace GameState;
    Globals::kPricePoint = 1000;
    Globals::ccurrency = 1;
    CurrentWeek = 0;
    CurrentStock = 0;
    CurrentUnitPrice = 1000;
    CurrentProductionPotential = 20;
    ApprenticeStaffLevel = 3;
    ProductionLineStaffLevel = 2;
    ManagerStaffLevel = 1;
    CurrentCapital = 20000;
    LoanBalance = 0;
    CurrentCompanyPosition = 6;
    CurrentMoraleDescription = QStringLiteral("Okay");
  }

  // Makes the office (after a test has set what it reads at creation).
  Office1024Window& MakeOffice() {
    office = new Office1024Window();
    Globals::InstallOfficeWindow([this]() -> OfficeServices* { return office.data(); });
    return *office;
  }

  // A picture of one colour in the resources folder.
  void PutPicture(const QString& name, const QColor& colour, QSize size = QSize(64, 48)) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(resources.filePath(name)));
    Resources::ResetCaches();
  }

  // The control of the office under a point of the design space.
  QWidget* ControlAt(QPoint designPoint) const { return office->Surface()->childAt(designPoint); }

  // A click (press and release) at a point of the design space, as the player makes it.
  void ClickAt(QPoint designPoint, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = ControlAt(designPoint);
    if (!target) target = office->Surface();
    const QPoint local = target->mapFrom(office->Surface(), designPoint);
    QTest::mouseClick(target, Qt::LeftButton, modifiers, local);
  }

  static void Enter(QWidget* w) {
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(w, &e);
  }
  static void Leave(QWidget* w) {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
  }

  QTemporaryDir resources;
  testing_support::FakePrompts prompts;
  testing_support::FakeModalRunner runner;
  QPointer<Office1024Window> office;
  int quits = 0;
};

}  // namespace office_tests
