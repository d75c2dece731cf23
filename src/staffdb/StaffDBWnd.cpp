/*
 * Builds the Staff Details dialog: a tab panel of five pages, four showing staff cards with
 * portraits and a fifth, New Staff, left blank for the player to fill in. CreateControls builds
 * every page from the same label and field tables. It numbers labels and fields across the tabs,
 * so page t holds numbers 10(t-1)+1 to 10t, and the accessors look them up by those numbers. Print
 * copies the New Staff fields into member strings and sends them to a printed page through the
 * print dialog. It closes the window only when printing goes ahead. Escape is swallowed, so it
 * never closes the dialog.
 */
#include "staffdb/StaffDBWnd.h"

#include <memory>

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextOption>

#include "model/Globals.h"
#include "model/Resources.h"
#include "platform/Fonts.h"
#include "platform/widgets/Canvas.h"
#include "platform/Guard.h"
#include "platform/Printing.h"
#include "platform/widgets/FormKit.h"
#include "platform/widgets/TabPage.h"
#include "platform/widgets/WindowKit.h"
#include "staffdb/StaffDetailsPage.h"

namespace {

constexpr int kWidth = 516;
constexpr int kHeight = 422;

using platform::Place;

// Tab captions in tab order; the fifth is the New Staff tab.
const char* const kCaptions[StaffDBWnd::kTabs] = {"Dirura", "Vazid", "Rizad", "Zovid", "New Staff"};

// The four staff cards, field 1 to 10 each: name, address, date of birth,
// position, Medicare number, next of kin, phone, days absent, holiday leave,
// medical conditions. The New Staff tab starts empty.
const char* const kRecords[4][StaffDBWnd::kRows] = {
    {"Dirura Ravaz", "21 Robson Rd Charlestown", "12/5/1982", "Personnel Manager", "456321789", "Mary Jones",
     "5555-2739", "10", "28", "Asthma, Glasses, missing right middle finger"},
    {"Vazid Raduru", "11 Bridge Rd Charlestown", "12/5/1982", "Production Manager", "4562221789", "Sue Moat",
     "55550000", "5", "0", "Eye sight in left eye only, walks with a permenent limp"},
    {"Rizad Rivivu", "123 Count St Charlestown", "19/5/1980", "Accountant", "487521789", "John Smith",
     "5555-2009", "2", "28", "Nil"},
    {"Zovid Vivi Jones", "341 Peters Rd Charlestown", "2/6/1978", "Personal Secretary", "456326317", "Peter Jones",
     "55554568", "10", "28", "Laryngitis"},
};

// The ten labels of a tab, by their own numbers: the last three name fields
// 10, 8 and 9.
struct LabelRow {
  const char* text;
  Place place;
};
// Entry k-1 is label k on every tab. Label 8 therefore reads Medical Conditions and stands beside
// field 10, while labels 9 and 10 sit in the right column over the centred fields 8 and 9.
const LabelRow kLabels[StaffDBWnd::kRows] = {
    {"Name:", {51, 69, 100, 20}},
    {"Address:", {51, 101, 100, 20}},
    {"DOB:", {51, 133, 100, 20}},
    {"Position:", {51, 165, 100, 20}},
    {"Medicare #:", {51, 197, 100, 20}},
    {"Next Of Kin:", {51, 229, 100, 20}},
    {"Phone:", {51, 261, 100, 20}},
    {"Medical Conditions:", {51, 293, 109, 20}},
    {"Days Absent:", {364, 181, 109, 20}},
    {"Holiday Leave:", {364, 233, 109, 20}},
};

// The ten fields of a tab, by number, where they stand on the first three
// tabs. Days absent and holiday leave are centred, and only the New Staff
// tab lets them be typed in.
enum class Kind { Line, Area };
struct FieldRow {
  Kind kind;
  Place place;
  bool centred;
};
// Entries 8 and 9 are the centred day counts. Entries 9 and 10 are multi-line areas, and the rest
// are single-line edits.
const FieldRow kFields[StaffDBWnd::kRows] = {
    {Kind::Line, {131, 69, 200, 24}, false},  {Kind::Line, {131, 98, 200, 24}, false},
    {Kind::Line, {131, 130, 160, 24}, false}, {Kind::Line, {131, 162, 160, 24}, false},
    {Kind::Line, {131, 196, 160, 24}, false}, {Kind::Line, {131, 229, 160, 24}, false},
    {Kind::Line, {131, 260, 160, 24}, false}, {Kind::Line, {364, 199, 100, 24}, true},
    {Kind::Area, {364, 252, 100, 24}, true},  {Kind::Area, {163, 300, 302, 58}, false},
};
// The 1-based numbers of the two count fields that are read-only on the staff cards.
constexpr int kDaysAbsent = 8;
constexpr int kHolidayLeave = 9;

// Field k's rectangle on tab t: on the last two tabs fields 1 to 7 and 10
// stand 6 higher and fields 1 to 9 are 22 high; on the third, days absent
// and holiday leave are 22 high.
Place fieldPlace(int tab, int k) {
  // Example: on tab 5, field 10 moves up 6 but keeps its height, while field 8 keeps its position
  // but takes height 22. On tab 3 only fields 8 and 9 change.
  Place p = kFields[k - 1].place;
  if (tab >= 4) {
    if (k <= 7 || k == 10) p.top -= 6;
    if (k <= 9) p.height = 22;
  } else if (tab == 3 && (k == kDaysAbsent || k == kHolidayLeave)) {
    p.height = 22;
  }
  return p;
}

// Each call builds a new font, with its size in pixels rather than points.
QFont arial12() {
  QFont font(platform::FontFamily(QStringLiteral("Arial")));
  font.setPixelSize(12);
  return font;
}

// Black on white with a border.
void paintAsField(QWidget* field) {
  platform::setColour(field, QPalette::Base, QColor(0xFF, 0xFF, 0xFF));
  platform::setColour(field, QPalette::Text, QColor(0x00, 0x00, 0x00));
  field->setFont(arial12());
}

// Line rows become QLineEdit and Area rows QPlainTextEdit. The cursor is put back at 0 after the
// text is set, so a long entry shows its start.
QWidget* makeField(QWidget* page, const FieldRow& row, const QString& text, bool readOnly) {
  if (row.kind == Kind::Line) {
    auto* line = new QLineEdit(text, page);
    line->setFrame(true);
    line->setAlignment((row.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    line->setReadOnly(readOnly);
    line->setCursorPosition(0);
    paintAsField(line);
    return line;
  }
  // The area has no scroll bars and wraps at the widget's width, breaking inside a word when
  // needed. Tab moves focus on instead of typing a tab character.
  auto* area = new QPlainTextEdit(page);
  area->setFrameShape(QFrame::StyledPanel);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  area->setTabChangesFocus(true);
  area->setReadOnly(readOnly);
  paintAsField(area);
  // Room for a whole line in a box one line high.
  area->document()->setDocumentMargin(2);
  // Alignment and wrapping are set through the document's default text option, and the text is put
  // in after it.
  QTextOption option = area->document()->defaultTextOption();
  option.setAlignment(row.centred ? Qt::AlignHCenter : Qt::AlignLeft);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  area->document()->setDefaultTextOption(option);
  area->setPlainText(text);
  return area;
}

// The whole picture is scaled into a 100 by 100 square at the canvas origin, with smoothing on.
void paintPortrait(QPainter& g, const QImage& picture) {
  // A portrait that cannot be had leaves the canvas blank.
  if (picture.isNull()) return;
  g.setRenderHint(QPainter::SmoothPixmapTransform);
  g.drawImage(QRect(0, 0, 100, 100), picture, QRect(0, 0, picture.width(), picture.height()));
}

}  // namespace

StaffDBWnd::StaffDBWnd(QWidget* parent) : OneWindow(parent) {
  Layout();
  CreateControls();
}

// makeFixedModal gives the fixed size and modality. The window is centred on the screen, not over
// the office.
void StaffDBWnd::Layout() {
  platform::makeFixedModal(this, QStringLiteral("Staff Details"), kWidth, kHeight);
  platform::CentreOnScreen(this);
}

void StaffDBWnd::CreateControls() {
  m_TabPanel1 = platform::place(new QTabWidget(this), "TabPanel1", {23, 14, 470, 356});
  m_TabPanel1->setFont(arial12());
  m_TabPanel1->setDocumentMode(false);

  for (int t = 1; t <= kTabs; ++t) {
    // Pages are built in turn. first is this tab's offset, so tab 3 holds labels and fields 21 to
    // 30.
    auto* page = new platform::TabPage(m_TabPanel1, QString::fromLatin1(kCaptions[t - 1]));
    page->setObjectName(QStringLiteral("TabPanel1Page%1").arg(t));
    const int first = 10 * (t - 1);

    // Every tab gets a canvas, New Staff included, but only the first four get a Paint handler
    // below.
    Canvas* canvas = new Canvas(page);
    page->place(canvas, QStringLiteral("Canvas%1").arg(t).toLatin1().constData(), {362, 64, 100, 100});
    m_Canvases.at(t - 1) = canvas;

    for (int k = 1; k <= kRows; ++k) {
      QLabel* label = platform::caption(page, QString::fromLatin1(kLabels[k - 1].text), Qt::AlignLeft, false);
      label->setFont(arial12());
      label->setAttribute(Qt::WA_TranslucentBackground);
      // Object names run from StaticText1 through all the tabs in the same numbering that
      // StaticText() uses.
      page->place(label, QStringLiteral("StaticText%1").arg(first + k).toLatin1().constData(), kLabels[k - 1].place);
      m_Labels.at(first + k - 1) = label;
    }
    for (int k = 1; k <= kRows; ++k) {
      const FieldRow& row = kFields[k - 1];
      // Card tabs take the card's text for field k, and New Staff starts empty. On the cards only
      // days absent and holiday leave are read-only; every other field can be edited.
      const QString text = t < kNewStaffTab ? QString::fromUtf8(kRecords[t - 1][k - 1]) : QString();
      const bool readOnly = t < kNewStaffTab && (k == kDaysAbsent || k == kHolidayLeave);
      QWidget* field = makeField(page, row, text, readOnly);
      // EditField object names use the same running number as m_Fields.
      page->place(field, QStringLiteral("EditField%1").arg(first + k).toLatin1().constData(), fieldPlace(t, k));
      m_Fields.at(first + k - 1) = field;
    }
    // Within a tab the keyboard goes through the fields by number.
    for (int k = 1; k < kRows; ++k) setTabOrder(m_Fields.at(first + k - 1), m_Fields.at(first + k));
  }
  // The first card shows when the window opens.
  m_TabPanel1->setCurrentIndex(0);

  m_PushButton1 = platform::place(new QPushButton(QStringLiteral("Continue"), this), "PushButton1", {393, 382, 100, 20});
  // Continue is the default, so Return presses it; Print is kept from becoming the default when it
  // has focus.
  m_PushButton1->setDefault(true);
  m_PushButton2 = platform::place(new QPushButton(QStringLiteral("Print"), this), "PushButton2", {301, 382, 80, 20});
  m_PushButton2->setAutoDefault(false);
  m_PushButton2->setToolTip(QStringLiteral("Print Your Details"));
  setTabOrder(m_TabPanel1, m_PushButton1);
  setTabOrder(m_PushButton1, m_PushButton2);

  // The picture shown on each card tab is fixed by which CanvasN_Paint its canvas calls.
  m_Canvases.at(0)->Paint = [this](Canvas& c, QPainter& g) { Canvas1_Paint(c, g); };
  m_Canvases.at(1)->Paint = [this](Canvas& c, QPainter& g) { Canvas2_Paint(c, g); };
  m_Canvases.at(2)->Paint = [this](Canvas& c, QPainter& g) { Canvas3_Paint(c, g); };
  m_Canvases.at(3)->Paint = [this](Canvas& c, QPainter& g) { Canvas4_Paint(c, g); };
  connect(m_PushButton1, &QPushButton::clicked, this, [this] { platform::guard([this] { PushButton1_Action(); }); });
  connect(m_PushButton2, &QPushButton::clicked, this, [this] { platform::guard([this] { PushButton2_Action(); }); });
}

// These accessors take 1-based numbers, counted across the tabs as in CreateControls.
Canvas* StaffDBWnd::CanvasOf(int tab) const { return m_Canvases.at(static_cast<std::size_t>(tab) - 1); }
QLabel* StaffDBWnd::StaticText(int number) const { return m_Labels.at(static_cast<std::size_t>(number) - 1); }
QWidget* StaffDBWnd::EditField(int number) const { return m_Fields.at(static_cast<std::size_t>(number) - 1); }

// Reads either kind of field. Any other widget gives an empty string.
QString StaffDBWnd::FieldText(int number) const {
  const QWidget* field = EditField(number);
  if (const auto* line = qobject_cast<const QLineEdit*>(field)) return line->text();
  if (const auto* area = qobject_cast<const QPlainTextEdit*>(field)) return area->toPlainText();
  return QString();
}

void StaffDBWnd::Canvas1_Paint(Canvas&, QPainter& g) { paintPortrait(g, Resources::Man1Pict()); }
void StaffDBWnd::Canvas2_Paint(Canvas&, QPainter& g) { paintPortrait(g, Resources::Man2Pict()); }
void StaffDBWnd::Canvas3_Paint(Canvas&, QPainter& g) { paintPortrait(g, Resources::Girl2Pict()); }
void StaffDBWnd::Canvas4_Paint(Canvas&, QPainter& g) { paintPortrait(g, Resources::Girl1Pict()); }

void StaffDBWnd::PushButton1_Action() { close(); }

// The details are gathered here and again inside PrintStaffDetails. A cancelled print leaves the
// window open.
void StaffDBWnd::PushButton2_Action() {
  grabstaffdetails();
  if (PrintStaffDetails()) close();
}

void StaffDBWnd::grabstaffdetails() {
  // Only the New Staff tab is read. Its fields fill the ten strings in number order, so field 8
  // goes to Absent and field 10 goes to medical.
  const int first = 10 * (kNewStaffTab - 1);
  QString* const into[kRows] = {&Name, &Address, &dob, &position, &medicare, &kin, &phone, &Absent, &Leave, &medical};
  for (int k = 1; k <= kRows; ++k) *into[k - 1] = FieldText(first + k);
}

bool StaffDBWnd::PrintStaffDetails() {
  grabstaffdetails();
  // The print settings come from Globals::PageSetup, and a null surface means there is no page to
  // draw on.
  const std::unique_ptr<platform::PageSurface> page = platform::beginPrintOut(Globals::PageSetup);
  // A cancelled print dialog prints nothing and leaves the form as it is.
  if (!page) return false;
  // The strings are passed in the same order in which they were gathered.
  DrawStaffDetailsPage(*page, {Name, Address, dob, position, medicare, kin, phone, Absent, Leave, medical});
  return true;
}

void StaffDBWnd::keyPressEvent(QKeyEvent* event) {
  // There is no Cancel button: Escape leaves the window open.
  if (event->matches(QKeySequence::Cancel)) {
    event->accept();
    return;
  }
  // Every other key goes to QDialog, so Return still presses the default Continue button.
  QDialog::keyPressEvent(event);
}
