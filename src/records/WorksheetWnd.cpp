/*
 * Shows one worksheet at a time: a heading, its read-only text and a randomly chosen portrait,
 * with Next, Previous, Print and Continue. ShowChosen fills the single window from
 * Globals::worksheet and records that number in m_Oldworksheet. That opening number picks the
 * range that Next and Previous cycle through (1 to 11, or 12 to 21), and each step writes the new
 * number back to Globals::worksheet. m_Shown holds the number on screen, or 0 when no worksheet
 * could be found, and Print works only from what is shown.
 */
#include "records/WorksheetWnd.h"

#include <array>

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>

#include "model/DataFiles.h"
#include "model/Globals.h"
#include "model/Resources.h"
#include "platform/Numbers.h"
#include "platform/Printing.h"
#include "platform/Random.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/FormKit.h"
#include "records/TextArea.h"
#include "records/WorksheetPrint.h"

using platform::place;

// Shown in place of a worksheet that WorksheetAt does not return; Print is turned off while it is
// shown.
const QString WorksheetWnd::kNotAvailableHeading = QStringLiteral("Worksheet Not Available");
const QString WorksheetWnd::kNotAvailable = QStringLiteral(
    "This worksheet cannot be shown. The file of worksheets that comes with Marlet is missing, damaged or "
    "incomplete, so there is nothing to read or print here. Your teacher can put it back by installing Marlet "
    "again.");

namespace {

// resizeEvent measures growth from this size. The minimum equals it, so growth is never negative,
// and the 800 by 600 maximum caps it at 200 across and 120 down.
constexpr int kDesignWidth = 600;
constexpr int kDesignHeight = 480;

// Kept as named constants because resizeEvent places these two controls again from them.
constexpr platform::Place kOKBtn{480, 440, 100, 20};
constexpr platform::Place kHeadingST{104, 14, 437, 26};

QFont arial(int size, bool bold) { return FamilyFont(QStringLiteral("Arial"), size, bold); }

}  // namespace

WorksheetWnd::WorksheetWnd(QWidget* parent)
    : SingleWindow(parent, QStringLiteral("Worksheet Assignment"), kDesignWidth, kDesignHeight, WindowShape::Window,
                   WindowPlacing::FirstShow, TitleBar::CloseMinMax) {
  setMinimumSize(kDesignWidth, kDesignHeight);
  setMaximumSize(800, 600);

  // The portrait in a white frame with rounded corners.
  auto* frame = new Canvas(this);
  frame->Paint = [](Canvas& c, QPainter& g) {
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(Qt::white);
    // The rectangle is inset by half a pixel so the 1-pixel pen falls on whole pixels inside the
    // widget.
    g.drawRoundedRect(QRectF(c.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
  };
  m_RoundRectangle1 = place(frame, "RoundRectangle1", {20, 10, 80, 80});
  auto* portrait = new Canvas(m_RoundRectangle1);
  // The painter reads m_I each time it paints. An index outside 1 to 7 gives a null picture, which
  // leaves the white frame empty.
  portrait->Paint = [this](Canvas&, QPainter& g) {
    const QImage picture = Portrait(m_I);
    if (picture.isNull()) return;
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawImage(QRect(0, 0, 66, 66), picture);
  };
  // At 7,7 and 66 square inside the 80-pixel frame, the portrait has a 7-pixel margin on every
  // side (7 + 66 + 7 = 80).
  m_Canvas1 = place(portrait, "Canvas1", {7, 7, 66, 66});

  m_OKBtn = place(new QPushButton(QStringLiteral("Continue"), this), "OKBtn", kOKBtn);
  m_OKBtn->setDefault(true);
  m_HeadingST = place(new QLabel(QStringLiteral("Topic Heading"), this), "HeadingST", kHeadingST);
  m_HeadingST->setFont(arial(18, true));
  m_HeadingST->setAlignment(Qt::AlignCenter);
  m_HeadingST->setTextFormat(Qt::PlainText);
  platform::setColour(m_HeadingST, QPalette::WindowText, Qt::black);
  m_PrintBtn = place(new QPushButton(QStringLiteral("Print"), this), "PrintBtn", {215, 440, 69, 20});
  m_StaticText1 = place(new QLabel(QStringLiteral("The supplimentary work below may be done on your own or as "
                                                  "part of group class work."),
                                   this),
                        "StaticText1", {104, 47, 470, 40});
  QFont bold = m_StaticText1->font();
  bold.setBold(true);
  m_StaticText1->setFont(bold);
  m_StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  m_StaticText1->setWordWrap(true);
  platform::setColour(m_StaticText1, QPalette::WindowText, Qt::black);
  m_PageBorderCB = place(new QCheckBox(QStringLiteral("Print Page Border"), this), "PageBorderCB", {32, 440, 120, 20});
  m_PageBorderCB->setFont(arial(12, false));
  m_NextBtn = place(new QPushButton(QStringLiteral("Next"), this), "NextBtn", {388, 440, 80, 20});
  m_PreviousBtn = place(new QPushButton(QStringLiteral("Previous"), this), "PreviousBtn", {296, 440, 80, 20});

  m_QuestionST = place(new QPlainTextEdit(this), "QuestionST", {21, 101, 560, 321});
  // Read-only, so Return never reaches the text and keyPressEvent can use it for Continue.
  m_QuestionST->setReadOnly(true);
  m_QuestionST->setFont(arial(12, false));
  SetUpTextArea(m_QuestionST);

  // Connects a button's click to a member action, run inside platform::guard.
  const auto on = [this](QPushButton* button, void (WorksheetWnd::*action)()) {
    connect(button, &QPushButton::clicked, this, [this, action] { platform::guard([this, action] { (this->*action)(); }); });
  };
  on(m_OKBtn, &WorksheetWnd::OKBtn_Action);
  on(m_PrintBtn, &WorksheetWnd::PrintBtn_Action);
  on(m_NextBtn, &WorksheetWnd::NextBtn_Action);
  on(m_PreviousBtn, &WorksheetWnd::PreviousBtn_Action);
}

void WorksheetWnd::ShowChosen() {
  WorksheetWnd* window = instance();
  // The window is filled before it appears. Every call reloads it and resets the range for Next
  // and Previous.
  platform::guard([window] { window->Event_Open(); });
  window->show();
  window->raise();
  window->activateWindow();
}

// Steps forward, wrapping within the range chosen by the opening number. Opened at 5 with current
// 11, next is 12, which is past 11, so the result is 1. Opened at 15 with current 21, 22 wraps to
// 12.
qint64 WorksheetWnd::NextWorksheet(qint64 opened, qint64 current) {
  const qint64 next = platform::addClamped(current, 1);
  if (opened < 12) return next > 11 ? 1 : next;
  return next > 21 ? 12 : next;
}

// Steps back with the same wrap. Opened at 5 with current 1, 0 wraps to 11; opened at 15 with
// current 12, 11 wraps to 21.
qint64 WorksheetWnd::PreviousWorksheet(qint64 opened, qint64 current) {
  const qint64 previous = platform::subClamped(current, 1);
  if (opened < 12) return previous < 1 ? 11 : previous;
  return previous < 12 ? 21 : previous;
}

QImage WorksheetWnd::Portrait(qint64 i) {
  using Accessor = QImage (*)();
  static constexpr std::array<Accessor, 7> kPortraits{&Resources::Girl1Pict, &Resources::Girl2Pict,
                                                      &Resources::Man1Pict,  &Resources::Man2Pict,
                                                      &Resources::MarketPict, &Resources::JobsPict,
                                                      &Resources::BankPict};
  // Numbers 1 to 7 pick the seven pictures in the order listed; any other number gives a null
  // image.
  if (i < 1 || i > 7) return QImage();
  return kPortraits[static_cast<std::size_t>(i - 1)]();
}

void WorksheetWnd::Event_Open() {
  m_Oldworksheet = Globals::worksheet;
  ShowWorksheet(Globals::worksheet);
  ChoosePortrait();
}

// m_Shown becomes 0 when there is no worksheet for n, and the Print button is turned off.
void WorksheetWnd::ShowWorksheet(qint64 n) {
  const auto sheet = Globals::WorksheetAt(n);
  m_HeadingST->setText(sheet ? sheet->head : kNotAvailableHeading);
  m_QuestionST->setPlainText(sheet ? sheet->text : kNotAvailable);
  m_PrintBtn->setEnabled(sheet.has_value());
  m_Shown = sheet ? n : 0;
}

void WorksheetWnd::ChoosePortrait() {
  // The random number is scaled to 7 and offset by 1, then truncated; 0.5 gives 4.5, which
  // truncates to 4. The update makes the portrait repaint.
  m_I = platform::truncToInteger(platform::random().number() * 7 + 1);
  m_Canvas1->update();
}

void WorksheetWnd::OKBtn_Action() { close(); }

void WorksheetWnd::PrintBtn_Action() {
  // The title printed is the heading of the text shown; a window that shows
  // no worksheet has nothing to print (its button is off).
  if (m_Shown == 0) return;
  // The check box is read when Print is pressed, so changing it afterwards does not affect this
  // print-out.
  m_PrintPageBorder = m_PageBorderCB->isChecked();
  const std::unique_ptr<platform::PageSurface> page = platform::beginPrintOut(Globals::PageSetup);
  if (!page) return;
  // Prints the heading and text as shown on screen, not the text fetched again.
  PrintWorksheet(*page, m_HeadingST->text(), m_QuestionST->toPlainText(), m_PrintPageBorder);
}

void WorksheetWnd::NextBtn_Action() {
  // Writing the global means the next opening starts at this worksheet. The range stays the one
  // fixed at opening.
  Globals::worksheet = NextWorksheet(m_Oldworksheet, Globals::worksheet);
  ShowWorksheet(Globals::worksheet);
  ChoosePortrait();
}

void WorksheetWnd::PreviousBtn_Action() {
  Globals::worksheet = PreviousWorksheet(m_Oldworksheet, Globals::worksheet);
  ShowWorksheet(Globals::worksheet);
  ChoosePortrait();
}

void WorksheetWnd::keyPressEvent(QKeyEvent* event) {
  // Return presses Continue, the default button.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Return and Enter act like Continue. Every other key, Escape included, goes to the base
    // window.
    platform::guard([this] { OKBtn_Action(); });
    return;
  }
  SingleWindow::keyPressEvent(event);
}

void WorksheetWnd::resizeEvent(QResizeEvent* event) {
  SingleWindow::resizeEvent(event);
  // Continue follows the lower right corner; the heading widens with the
  // window; everything else stays.
  const int grownX = width() - kDesignWidth;
  const int grownY = height() - kDesignHeight;
  m_OKBtn->move(kOKBtn.left + grownX, kOKBtn.top + grownY);
  // For example, at 800 by 600 the growth is 200 across and 120 down, so Continue moves to 680,560
  // and the heading becomes 637 wide.
  m_HeadingST->resize(kHeadingST.width + grownX, kHeadingST.height);
}
