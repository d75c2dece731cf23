#include "endgame/TopTenWindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "model/GameState.h"
#include "model/Preferences.h"
#include "platform/widgets/FormKit.h"

using platform::place;

TopTenWindow::TopTenWindow(QWidget* parent)
    : SingleWindow(parent, QStringLiteral("Top Ten Companies"), 506, 323, WindowShape::Dialog,
                   WindowPlacing::EveryShow) {
  HeadingLabel_ =
      place(new QLabel(QStringLiteral("The ten most profitable companies"), this), "HeadingLabel", {16, 10, 474, 22});
  QFont bold = HeadingLabel_->font();
  bold.setBold(true);
  bold.setPixelSize(14);
  HeadingLabel_->setFont(bold);
  TopTenList_ = place(new QTableWidget(10, 2, this), "TopTenList", {16, 38, 474, 218});
  TopTenList_->setHorizontalHeaderLabels({QStringLiteral("Company"), QStringLiteral("Capital")});
  TopTenList_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  TopTenList_->setColumnWidth(1, 140);
  TopTenList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TopTenList_->setSelectionMode(QAbstractItemView::NoSelection);
  TopTenList_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  TopTenList_->verticalHeader()->setDefaultSectionSize(19);
  TopTenList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  TopTenList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ResultLabel_ = place(new QLabel(this), "ResultLabel", {16, 262, 380, 52});
  ResultLabel_->setWordWrap(true);
  ContinueBtn_ = place(new QPushButton(QStringLiteral("Continue"), this), "ContinueBtn", {402, 284, 88, 26});
  ContinueBtn_->setDefault(true);
  DismissWith(ContinueBtn_);
}

void TopTenWindow::Opening() {
  for (qint64 row = 0; row < Preferences::TopTen.size(); ++row) {
    for (qint64 column = 0; column < 2; ++column) {
      auto* cell = new QTableWidgetItem(Preferences::TopTen[row][column]);
      if (column == 1) cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      TopTenList_->setItem(static_cast<int>(row), static_cast<int>(column), cell);
    }
  }
  ResultLabel_->setText(GameState::ResultText);
}
