#include "scenes/SalesMeetingWindow.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "platform/Guard.h"

SalesMeetingWindow* SalesMeetingWindow::instance() {
  static QPointer<SalesMeetingWindow> window;
  if (!window) window = new SalesMeetingWindow();
  return window;
}

SalesMeetingWindow::SalesMeetingWindow(QWidget* parent) : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  Layout();
  CreateControls();
}

void SalesMeetingWindow::Layout() {
  setWindowTitle(QStringLiteral("Conference Room"));
  setFixedSize(640, 480);
}

void SalesMeetingWindow::CreateControls() {
  m_Rectangle1 = new QFrame(this);
  m_Rectangle1->setObjectName(QStringLiteral("Rectangle1"));
  m_UnitPriceEditField = new QLineEdit(this);
  m_UnitPriceEditField->setObjectName(QStringLiteral("UnitPriceEditField"));
  m_StaticText1 = new QLabel(this);
  m_StaticText1->setObjectName(QStringLiteral("StaticText1"));
  m_CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  m_CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  m_ContinueBtn = new QPushButton(QStringLiteral("Continue"), this);
  m_ContinueBtn->setObjectName(QStringLiteral("ContinueBtn"));
  connect(m_ContinueBtn, &QPushButton::clicked, this, [this] { platform::guard([this] { ContinueBtn_Action(); }); });
  connect(m_CancelBtn, &QPushButton::clicked, this, [this] { platform::guard([this] { CancelBtn_Action(); }); });
}

void SalesMeetingWindow::UnitPriceEditField_Open() {}
void SalesMeetingWindow::StaticText1_Open() {}
void SalesMeetingWindow::ContinueBtn_Action() {}
void SalesMeetingWindow::CancelBtn_Action() { close(); }

void SalesMeetingWindow::paintEvent(QPaintEvent* event) { QDialog::paintEvent(event); }
