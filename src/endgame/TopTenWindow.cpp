#include "endgame/TopTenWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "model/GameState.h"
#include "model/Preferences.h"
#include "platform/Guard.h"
#include "shell/WindowPlacement.h"

QPointer<TopTenWindow> TopTenWindow::instance_;

TopTenWindow* TopTenWindow::instance() {
  if (instance_.isNull()) instance_ = new TopTenWindow(OfficeWidgetIfAny());
  return instance_.data();
}

TopTenWindow::TopTenWindow(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Top Ten Companies"));
  setFixedSize(506, 323);
  HeadingLabel_ = new QLabel(QStringLiteral("The ten most profitable companies"), this);
  HeadingLabel_->setObjectName(QStringLiteral("HeadingLabel"));
  QFont bold = HeadingLabel_->font();
  bold.setBold(true);
  bold.setPixelSize(14);
  HeadingLabel_->setFont(bold);
  HeadingLabel_->setGeometry(16, 10, 474, 22);
  TopTenList_ = new QTableWidget(10, 2, this);
  TopTenList_->setObjectName(QStringLiteral("TopTenList"));
  TopTenList_->setHorizontalHeaderLabels({QStringLiteral("Company"), QStringLiteral("Capital")});
  TopTenList_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  TopTenList_->setColumnWidth(1, 140);
  TopTenList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TopTenList_->setSelectionMode(QAbstractItemView::NoSelection);
  TopTenList_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  TopTenList_->verticalHeader()->setDefaultSectionSize(19);
  TopTenList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  TopTenList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  TopTenList_->setGeometry(16, 38, 474, 218);
  ResultLabel_ = new QLabel(this);
  ResultLabel_->setObjectName(QStringLiteral("ResultLabel"));
  ResultLabel_->setWordWrap(true);
  ResultLabel_->setGeometry(16, 262, 380, 52);
  ContinueBtn_ = new QPushButton(QStringLiteral("Continue"), this);
  ContinueBtn_->setObjectName(QStringLiteral("ContinueBtn"));
  ContinueBtn_->setDefault(true);
  ContinueBtn_->setGeometry(402, 284, 88, 26);
  connect(ContinueBtn_, &QPushButton::clicked, this, [this] { platform::guard([this] { close(); }); });
}

void TopTenWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  platform::guard([this] {
    fill();
    CentreOverOffice(this);
  });
}

void TopTenWindow::fill() {
  for (qint64 row = 0; row < Preferences::TopTen.size(); ++row) {
    for (qint64 column = 0; column < 2; ++column) {
      auto* cell = new QTableWidgetItem(Preferences::TopTen[row][column]);
      if (column == 1) cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      TopTenList_->setItem(static_cast<int>(row), static_cast<int>(column), cell);
    }
  }
  ResultLabel_->setText(GameState::ResultText);
}

void TopTenWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // A closed window is gone: the next call of the accessor makes a new one.
  if (event->isAccepted() && instance_ == this) instance_.clear();
}

void TopTenWindow::keyPressEvent(QKeyEvent* event) {
  // Return and Escape close the window, as its button does.
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      platform::guard([this] { close(); });
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}
