/*
 * Shows the "Top Ten Companies" window: a two-column, read-only table of company and capital, the
 * result text, a Continue button that dismisses it and a "Print Auditor's Report" button. Opening
 * refills the table from Preferences::TopTen each time it runs, in the order
 * Rules::TopTenListingOrder gives, and shows the print button only once GameState::GameDone is
 * set. The rows are drawn with a dotted rule under each one, and their height is set so that ten
 * fit under the heading when the font allows.
 */
#include "endgame/TopTenWindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "model/GameState.h"
#include "model/Preferences.h"
#include "model/Services.h"
#include "model/rules/EndOfYearRating.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "platform/widgets/FormKit.h"

namespace {

using platform::Place;
using platform::place;

constexpr int kWidth = 506;
constexpr int kHeight = 323;

constexpr Place kTopTenListBox{20, 14, 462, 197};
constexpr Place kContinueBtn{386, 283, 100, 20};
constexpr Place kResultStaticText{20, 221, 462, 50};
constexpr Place kPrintBtn{224, 283, 150, 20};

// The company column takes 70 % of the list's width, the capital the rest.
constexpr double kCompanyShare = 0.7;

// Rows ruled with a thin dotted line along their foot.
class DottedRows final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The default painting runs first, and the dotted line is drawn over its foot. The painter is
  // saved and restored so the dotted pen does not carry into the next item.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    // A pen width of 0 gives a one-pixel line at any scale, in the palette's mid tone.
    painter->setPen(QPen(option.palette.color(QPalette::Mid), 0, Qt::DotLine));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
  }
};

}  // namespace

TopTenWindow::TopTenWindow(QWidget* parent)
    : SingleWindow(parent, QStringLiteral("Top Ten Companies"), kWidth, kHeight, WindowShape::Dialog,
                   WindowPlacing::EveryShow, TitleBar::Close) {
  m_TopTenListBox = place(new QTableWidget(0, 2, this), "TopTenListBox", kTopTenListBox);
  m_TopTenListBox->setHorizontalHeaderLabels({QStringLiteral("Company"), QStringLiteral("Capital")});
  m_TopTenListBox->setShowGrid(false);
  m_TopTenListBox->setItemDelegate(new DottedRows(m_TopTenListBox));
  m_TopTenListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_TopTenListBox->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_TopTenListBox->setSelectionMode(QAbstractItemView::SingleSelection);
  m_TopTenListBox->setSortingEnabled(false);
  m_TopTenListBox->setWordWrap(false);
  m_TopTenListBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  m_TopTenListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QHeaderView* heading = m_TopTenListBox->horizontalHeader();
  heading->setSectionsClickable(false);
  heading->setSectionsMovable(false);
  heading->setHighlightSections(false);
  heading->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  heading->setSectionResizeMode(QHeaderView::Fixed);
  heading->setStretchLastSection(true);
  QHeaderView* rows = m_TopTenListBox->verticalHeader();
  rows->hide();
  rows->setSectionResizeMode(QHeaderView::Fixed);
  // Ten rows fit under the heading where the font allows.
  const int inside = kTopTenListBox.height - 2 * m_TopTenListBox->frameWidth() - heading->sizeHint().height();
  const int lineHeight = m_TopTenListBox->fontMetrics().height();
  rows->setMinimumSectionSize(lineHeight);
  // When the font's line is taller than a tenth of the space, rows keep the line height, and the
  // scroll bar appears as needed.
  rows->setDefaultSectionSize(qMax(lineHeight, inside / 10));
  const int across = kTopTenListBox.width - 2 * m_TopTenListBox->frameWidth();
  // For example, a 1-pixel frame gives 460 pixels across and a 322-pixel company column; the
  // stretched last section gives the rest to the capital.
  m_TopTenListBox->setColumnWidth(0, static_cast<int>(across * kCompanyShare));

  m_ContinueBtn = place(new QPushButton(QStringLiteral("Continue"), this), "ContinueBtn", kContinueBtn);
  m_ContinueBtn->setDefault(true);
  DismissWith(m_ContinueBtn);

  m_ResultStaticText = place(new QLabel(this), "ResultStaticText", kResultStaticText);
  m_ResultStaticText->setWordWrap(true);
  m_ResultStaticText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Plain text, so the result text is shown as written and never read as markup.
  m_ResultStaticText->setTextFormat(Qt::PlainText);
  m_ResultStaticText->setTextInteractionFlags(Qt::NoTextInteraction);
  platform::setColour(m_ResultStaticText, QPalette::WindowText, Qt::black);

  m_PrintBtn = place(new QPushButton(QStringLiteral("Print Auditor's Report"), this), "PrintBtn", kPrintBtn);
  QFont arial(platform::FontFamily(QStringLiteral("Arial")));
  arial.setPixelSize(12);
  m_PrintBtn->setFont(arial);
  // With auto-default off, Return still goes to Continue even while Print has focus.
  m_PrintBtn->setAutoDefault(false);
  connect(m_PrintBtn, &QPushButton::clicked, this, [this] { platform::guard([this] { PrintBtn_Action(); }); });
}

void TopTenWindow::Opening() {
  Event_Open();
  TopTenListBox_Open();
}

// Printing is offered only once the game is done.
void TopTenWindow::Event_Open() { m_PrintBtn->setVisible(GameState::GameDone); }

void TopTenWindow::TopTenListBox_Open() {
  const auto& table = Preferences::TopTen;
  // Contents and rows are cleared together, so reopening the window never adds rows to the old
  // ones.
  m_TopTenListBox->clearContents();
  m_TopTenListBox->setRowCount(0);
  for (const qint64 row : Rules::TopTenListingOrder(table)) {
    const int at = m_TopTenListBox->rowCount();
    m_TopTenListBox->insertRow(at);
    // Each listed row of the table gives two texts, company then capital, copied into new items.
    for (qint64 column = 0; column < 2; ++column)
      m_TopTenListBox->setItem(at, static_cast<int>(column), new QTableWidgetItem(table[row][column]));
  }
  // No current item is set, so no row looks selected when the window opens.
  m_TopTenListBox->setCurrentItem(nullptr);
  m_ResultStaticText->setText(GameState::ResultText);
}

void TopTenWindow::PrintBtn_Action() { Globals::PrintReport(); }
