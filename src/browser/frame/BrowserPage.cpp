/*
 * Builds the frame shared by every browser page from the page's row in kPages, and keeps controls
 * placed as the page is resized. The constructor finds the row, sizes and colours the window, then
 * CreateFrame adds the frame's controls through the same Add helpers the pages use, so every
 * control is recorded in m_Anchored. resizeEvent replays those records through PlaceAnchored, and
 * the move, resize and close events copy the window's geometry into Globals. Event_Open, called
 * last by each page's constructor, raises the frame's link and button, centres the page over the
 * office, hands the home link its page and runs Opening.
 */
#include "browser/frame/BrowserPage.h"

#include <algorithm>
#include <stdexcept>

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "browser/frame/BrowserAddress.h"
#include "browser/frame/HomeLinkClass.h"
#include "browser/frame/LinkClass.h"
#include "model/Globals.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "platform/widgets/WindowKit.h"

namespace {

// This is the maximum for a page that may grow without a practical bound.
constexpr QSize kAnySize(32000, 32000);
constexpr QSize kLeast(550, 410);

// The page table: each page's frame.
const PageFrame kPages[] = {
    // kind, title, design, minimum, maximum, scroll bar top and height, side bar height,
    // Close button name and place, home link name and place
    {BrowserPageKind::Home, "Home", {551, 410}, kLeast, {550, 410}, 62, 333, 348,
     "CloseBevelButton", {461, 368}, nullptr, {}},
    {BrowserPageKind::Banking, "Banking", {551, 410}, kLeast, kAnySize, 62, 333, 348,
     "CloseBevelButton", {461, 365}, "HomeLinkClass1", {47, 365}},
    {BrowserPageKind::Personnel, "Personnel", {551, 410}, kLeast, kAnySize, 62, 333, 348,
     "CloseBevelButton", {461, 365}, "HomeLinkClass1", {47, 365}},
    {BrowserPageKind::Purchasing, "Purchasing", {547, 405}, kLeast, kAnySize, 63, 315, 344,
     "CloseBevelButton", {449, 368}, "LinkClass1", {42, 368}},
    {BrowserPageKind::Advertising, "Advertising", {548, 418}, kLeast, kAnySize, 63, 340, 356,
     "BevelButton1", {453, 379}, "LinkClass1", {42, 379}},
    {BrowserPageKind::Hire, "Hire", {547, 414}, kLeast, kAnySize, 63, 336, 352,
     "BevelButton1", {453, 378}, "LinkClass1", {42, 378}},
    {BrowserPageKind::Wages, "Wages", {550, 420}, kLeast, kAnySize, 63, 342, 358,
     "CloseBevelButton", {453, 380}, "LinkClass1", {42, 380}},
    {BrowserPageKind::LoanApplication, "Loan Application", {552, 446}, kLeast, kAnySize, 63, 368, 384,
     "BevelButton1", {455, 403}, "LinkClass1", {42, 402}},
    {BrowserPageKind::LoanRepayment, "Loan Repayment", {551, 429}, kLeast, kAnySize, 63, 351, 367,
     "BevelButton1", {454, 392}, "LinkClass1", {42, 392}},
    {BrowserPageKind::Accounting, "Accounting", {550, 405}, {550, 400}, {32000, 400}, 0, 0, 347,
     "CloseBevelButton", {470, 362}, "LinkClass1", {39, 362}},
    {BrowserPageKind::Sales, "Sales/Production History", {551, 461}, {550, 435}, kAnySize, 62, 384, 399,
     "CloseBevelButton", {462, 413}, "LinkClass1", {47, 413}},
};

constexpr Qt::Edges kLTR = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge;
constexpr Qt::Edges kLT = Qt::LeftEdge | Qt::TopEdge;
constexpr Qt::Edges kTRB = Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
constexpr Qt::Edges kLTB = Qt::LeftEdge | Qt::TopEdge | Qt::BottomEdge;
constexpr Qt::Edges kRB = Qt::RightEdge | Qt::BottomEdge;
constexpr Qt::Edges kLB = Qt::LeftEdge | Qt::BottomEdge;

const QColor kBlack(0x00, 0x00, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);

// Size and family change only when given, but bold is always written, so a default look clears any
// bold the widget had.
void applyText(QWidget* widget, const TextLook& look) {
  QFont f = widget->font();
  if (look.family) f.setFamily(platform::FontFamily(QString::fromLatin1(look.family)));
  if (look.size > 0) f.setPixelSize(look.size);
  f.setBold(look.bold);
  widget->setFont(f);
}

}  // namespace

// A kind without a row throws here, during member initialisation, before CreateFrame makes any
// control.
const PageFrame& FrameOf(BrowserPageKind kind) {
  for (const PageFrame& row : kPages)
    if (row.kind == kind) return row;
  throw std::out_of_range("browser page without a row");
}

BrowserPage::BrowserPage(BrowserPageKind kind)
    // No parent: the modality keeps the page in front of the office, and a
    // page outlives nothing it needs.
    : QWidget(nullptr, platform::TitleBarFlags(Qt::Dialog, platform::TitleBar::CloseMinMax)),
      m_Frame(FrameOf(kind)) {
  // A closed page is deleted, which is why the home link holds its page in a QPointer.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowModality(Qt::ApplicationModal);
  setWindowTitle(QString::fromUtf8(m_Frame.title));
  setMinimumSize(m_Frame.minimum);
  setMaximumSize(m_Frame.maximum);
  // This clamps the design size into the minimum and maximum. Example: Accounting is designed at
  // 550x405 with a maximum height of 400, so it becomes 550x400. Sales is designed at 551x461
  // above its minimum of 550x435, so it stays 551x461.
  resize(m_Frame.design.boundedTo(m_Frame.maximum).expandedTo(m_Frame.minimum));
  platform::setColour(this, QPalette::Window, kWhite);
  setAutoFillBackground(true);
  // This must follow the resize, because each Add places its control using width() and height()
  // against the design size.
  CreateFrame();
  // This first placement is on the screen; Event_Open centres the page over the office later.
  platform::CentreOnScreen(this);
}

void BrowserPage::CreateFrame() {
  const int w = m_Frame.design.width();
  m_Rectangle1 = AddRectangle("Rectangle1", {0, 0, w, 30}, {FrameBlue(), 1, kBlack, kBlack}, kLTR);
  // The title label keeps 140 pixels free on each side of the design width.
  m_StaticText1 = AddLabel("StaticText1", {140, 5, w - 280, 20}, QStringLiteral("ZizEvudevi Browser V4.2"),
                           {.size = 14, .colour = kWhite, .align = Qt::AlignHCenter}, kLTR);
  m_Rectangle2 = AddRectangle("Rectangle2", {0, 30, w, 32},
                              {QColor(0xD1, 0xD1, 0xD1), 2, QColor(0xDB, 0xDB, 0xDB), QColor(0x44, 0x44, 0x44)}, kLTR);
  m_StaticText2 = AddLabel("StaticText2", {7, 35, 60, 20}, QStringLiteral("Location"), {.align = Qt::AlignRight}, kLT);
  // This read-only location field is filled by URLEditField_Open at the end of CreateFrame.
  m_URLEditField = AddField("URLEditField", {79, 34, w - 99, 22}, QString(), true, {}, kLTR);
  // A row with scrollHeight 0, as Accounting has, gets no scroll bar, and ScrollBar1 stays
  // nullptr.
  if (m_Frame.scrollHeight > 0) {
    m_ScrollBar1 = Add(new QScrollBar(Qt::Vertical, this), "ScrollBar1",
                       {w - 15, m_Frame.scrollTop, 16, m_Frame.scrollHeight}, kTRB);
    m_ScrollBar1->setRange(0, 100);
    m_ScrollBar1->setValue(0);
    m_ScrollBar1->setSingleStep(1);
    m_ScrollBar1->setPageStep(20);
    m_ScrollBar1->setTracking(false);
    // The bar is disabled, so the player can never move it from 0.
    m_ScrollBar1->setEnabled(false);
  }
  m_Rectangle4 = AddRectangle("Rectangle4", {0, 62, 30, m_Frame.sideBarHeight},
                              {FrameBlue(), 1, FrameBlue(), FrameBlue()}, kLTB);
  // Only the Home row has no homeName, so only the home page lacks the link; Event_Open checks
  // m_HomeLink for null.
  if (m_Frame.homeName) {
    m_HomeLink = Add(new HomeLinkClass(QStringLiteral("Home Page"), this), m_Frame.homeName,
                     {m_Frame.home.x(), m_Frame.home.y(), 70, 20}, kLB);
    applyText(m_HomeLink, {.size = 12});
  }
  m_CloseButton = AddBevelButton(m_Frame.closeName, {m_Frame.close.x(), m_Frame.close.y(), 60, 22},
                                 QStringLiteral("Close"), kRB);
  // CloseBevelButton_Action is virtual, so this connection reaches a page's override.
  connect(m_CloseButton, &QPushButton::clicked, this, [this] { platform::guard([this] { CloseBevelButton_Action(); }); });
  // The window title was set in the constructor before CreateFrame, so the address is built from
  // it.
  URLEditField_Open();
}

void BrowserPage::Anchor(QWidget* widget, const platform::Place& at, Qt::Edges anchors) {
  // The control is recorded and placed at once, so a page whose minimum is above its design size
  // has its controls right before any resize event.
  m_Anchored.push_back({widget, QRect(at.left, at.top, at.width, at.height), anchors});
  PlaceAnchored(m_Anchored.back());
}

void BrowserPage::PlaceAnchored(const Anchored& a) const {
  // When the widget is destroyed, the QPointer reads null and the record is skipped.
  if (!a.widget) return;
  // Example: on a page 100 pixels wider than its design, a right-anchored button moves 100 to the
  // right, a left-and-right field widens by 100, and a left-only label stays put; dh works the
  // same way vertically.
  const int dw = width() - m_Frame.design.width();
  const int dh = height() - m_Frame.design.height();
  QRect r = a.design;
  if (a.edges & Qt::RightEdge) {
    // std::max keeps the width from going negative; at the 550 minimum a 551-wide design gives dw
    // = -1.
    if (a.edges & Qt::LeftEdge) r.setWidth(std::max(0, r.width() + dw));
    else r.translate(dw, 0);
  }
  if (a.edges & Qt::BottomEdge) {
    if (a.edges & Qt::TopEdge) r.setHeight(std::max(0, r.height() + dh));
    else r.translate(0, dh);
  }
  a.widget->setGeometry(r);
}

void BrowserPage::LayOut() {
  for (const Anchored& a : m_Anchored) {
    PlaceAnchored(a);
    // A label widened for its whole text widens again from its new place.
    platform::refitText(a.widget);
  }
}

QLabel* BrowserPage::AddLabel(const char* name, const platform::Place& at, const QString& text, const TextLook& look,
                              Qt::Edges anchors) {
  auto* label = Add(new QLabel(text, this), name, at, anchors);
  // Plain text keeps texts from the model from being read as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  label->setWordWrap(look.multiLine);
  // Multi-line labels start at the top, and single-line ones are centred vertically.
  label->setAlignment(look.align | (look.multiLine ? Qt::AlignTop : Qt::AlignVCenter));
  platform::setColour(label, QPalette::WindowText, look.colour);
  applyText(label, look);
  return label;
}

QLineEdit* BrowserPage::AddField(const char* name, const platform::Place& at, const QString& text, bool readOnly,
                                 const TextLook& look, Qt::Edges anchors) {
  auto* field = Add(new QLineEdit(text, this), name, at, anchors);
  field->setReadOnly(readOnly);
  field->setFrame(true);
  field->setAlignment(look.align | Qt::AlignVCenter);
  platform::setColour(field, QPalette::Base, kWhite);
  platform::setColour(field, QPalette::Text, look.colour);
  applyText(field, look);
  // A figure always shows whole, however many digits it has.
  if (readOnly) platform::fitFigures(field);
  return field;
}

void BrowserPage::ShowStatus(QLabel* status, const QString& text, const QColor& colour) {
  status->setText(text);
  // Only the palette's text colour changes; the status label's font and alignment stay as they
  // were.
  platform::setColour(status, QPalette::WindowText, colour);
}

QPushButton* BrowserPage::AddBevelButton(const char* name, const platform::Place& at, const QString& caption,
                                         Qt::Edges anchors) {
  auto* button = Add(new QPushButton(caption, this), name, at, anchors);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoDefault(false);
  return button;
}

LinkClass* BrowserPage::AddLink(const char* name, const platform::Place& at, const QString& text,
                                const TextLook& look, Qt::Edges anchors) {
  auto* link = Add(new LinkClass(text, this), name, at, anchors);
  link->setAlignment(look.align | Qt::AlignVCenter);
  applyText(link, look);
  return link;
}

PageRectangle* BrowserPage::AddRectangle(const char* name, const platform::Place& at, const PageRectangle::Look& look,
                                         Qt::Edges anchors) {
  return Add(new PageRectangle(look, this), name, at, anchors);
}

void BrowserPage::Show() {
  // raise and activateWindow bring an already open page to the front as well.
  show();
  raise();
  activateWindow();
}

// The address follows the window title set from the page's row.
void BrowserPage::URLEditField_Open() { m_URLEditField->setText(browser::AddressForTitle(windowTitle())); }

void BrowserPage::Event_Open() {
  // Every page makes its home link and Close button after its content: they lie on top.
  if (m_HomeLink) m_HomeLink->raise();
  // These controls were made before the page's content, so raising them now puts them on top of
  // it.
  m_CloseButton->raise();
  platform::CentreOverOffice(this);
  // The link gets its page before Opening runs, so a page's own set-up finds the link ready.
  if (m_HomeLink) m_HomeLink->SetParentWindow(this);
  Opening();
  update();
}

void BrowserPage::Event_Moved() {
  // Top is stored before left, as the header promises.
  Globals::BrowserTop = y();
  Globals::BrowserLeft = x();
}

void BrowserPage::Event_Resized() {
  Globals::BrowserWidth = width();
  Globals::BrowserHeight = height();
}

// Both stores run on close, so Globals hold the last geometry even if the page never moved or
// resized while visible.
void BrowserPage::Event_Close() {
  Event_Moved();
  Event_Resized();
}

// close() leads to closeEvent, which stores the geometry; the page then deletes itself.
void BrowserPage::CloseBevelButton_Action() { close(); }

void BrowserPage::ShowInstead(BrowserPage* target, bool recentre) {
  if (recentre) platform::CentreOverOffice(target);
  target->Show();
  // The target is shown first; this page then closes and, being delete-on-close, is freed.
  close();
}

void BrowserPage::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // Placing the page before it shows is no move of the player's.
  if (isVisible()) platform::guard([this] { Event_Moved(); });
}

void BrowserPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  platform::guard([this] {
    LayOut();
    // Layout runs on every resize event, but Globals take the size only while the page is visible.
    if (isVisible()) Event_Resized();
  });
}

void BrowserPage::closeEvent(QCloseEvent* event) {
  platform::guard([this] { Event_Close(); });
  // The close is always accepted; nothing in Event_Close can refuse it.
  event->accept();
}
