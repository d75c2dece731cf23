/*
 * Builds the About window from the kControls table. makeControl creates each row's control in
 * table order and parents it to the window, to a page of the tab panel, or to another control.
 * CreateControls then looks each control up by its name and gives it its text, paint callback or
 * click handler. The version label is filled from the App version numbers through VersionText, and
 * the two buttons hand fixed links to the desktop. The tab panel's row must come before every row
 * on a page, and a row with "inside" must come after the row it names.
 */
#include "settings/AboutWindow.h"

#include <algorithm>
#include <vector>

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

#include "model/Resources.h"
#include "platform/Fonts.h"
#include "platform/widgets/Canvas.h"
#include "platform/Guard.h"
#include "platform/widgets/FormKit.h"
#include "platform/widgets/TabPage.h"
#include "platform/widgets/UrlOpener.h"
#include "shell/App.h"
#include "shell/MakerAddresses.h"

namespace {

constexpr int kWidth = 307;
constexpr int kHeight = 361;

// The people the window names.
constexpr char kAuthor[] = "The Marlet Team";
// Each entry becomes one "- who for work" paragraph of thanksText, in array order.
struct Thanks {
  const char* who;
  const char* work;
};
constexpr Thanks kThanks[] = {
    {"the Marlet art team", "graphic design"},
    {"the Qt Project", "programming structures"},
};

enum class Kind { Tabs, Canvas, Label, MultiLabel, Button };
enum class Face { System, Arial };

struct ControlRow {
  const char* name;
  Kind kind;
  int tab;  // 1 "About", 2 "Credits", 3 "Acknowledgements"; 0 the tab panel itself
  platform::Place place;  // in the window's coordinates, also inside another control
  const char* inside;     // the control it lies in and belongs to, if any
  Face face;
  // Zero leaves the control's own font untouched, and face and bold are then ignored, because
  // makeControl changes the font only when pixels is above zero.
  int pixels;
  bool bold;
  // The horizontal alignment, which only labels use; makeControl adds the vertical part itself.
  Qt::Alignment across;
};

// The controls in creation order, which is also their stacking order.
constexpr ControlRow kControls[] = {
    {"TabPanel1", Kind::Tabs, 0, {5, 4, 297, 353}, nullptr, Face::Arial, 12, false, Qt::AlignLeft},
    {"Canvas1", Kind::Canvas, 1, {25, 43, 90, 84}, nullptr, Face::System, 0, false, Qt::AlignLeft},
    {"StaticText1", Kind::MultiLabel, 1, {100, 51, 169, 61}, nullptr, Face::Arial, 24, true, Qt::AlignHCenter},
    {"StaticText2", Kind::Label, 1, {118, 85, 146, 20}, "StaticText1", Face::Arial, 12, false, Qt::AlignHCenter},
    {"EmailButton", Kind::Button, 1, {70, 317, 180, 20}, nullptr, Face::System, 12, false, Qt::AlignHCenter},
    {"VornButton", Kind::Button, 1, {70, 283, 180, 20}, nullptr, Face::System, 12, false, Qt::AlignHCenter},
    {"StaticText10", Kind::MultiLabel, 2, {28, 232, 254, 83}, nullptr, Face::Arial, 12, false, Qt::AlignHCenter},
    {"VersionInfo", Kind::Label, 1, {107, 87, 180, 20}, nullptr, Face::System, 10, false, Qt::AlignRight},
    {"Canvas3", Kind::Canvas, 2, {46, 44, 236, 176}, nullptr, Face::System, 0, false, Qt::AlignLeft},
    {"Canvas4", Kind::Canvas, 3, {78, 100, 151, 58}, nullptr, Face::System, 0, false, Qt::AlignLeft},
    {"StaticText8", Kind::MultiLabel, 3, {39, 58, 197, 30}, nullptr, Face::Arial, 14, true, Qt::AlignLeft},
    {"StaticText9", Kind::MultiLabel, 3, {48, 190, 200, 112}, nullptr, Face::Arial, 12, false, Qt::AlignLeft},
};

// Finds a row by comparing name strings, not pointers. An unknown name throws NilObject instead of
// falling back to some row.
const ControlRow& row(const char* name) {
  const auto* found = std::find_if(std::begin(kControls), std::end(kControls),
                                   [&](const ControlRow& r) { return qstrcmp(r.name, name) == 0; });
  if (found == std::end(kControls)) throw platform::NilObject(name);
  return *found;
}

// The page captions, in the order the tab field counts them: tab 1 is page index 0.
constexpr const char* kTabs[] = {"About", "Credits", "Acknowledgements"};

// Makes the control of a row: the tab panel with its pages, a control on
// its page, or one inside another control.
QWidget* makeControl(const ControlRow& r, QWidget* window) {
  QWidget* parent = window;
  // "inside" wins over "tab": the control goes into the named control, which must already have
  // been made by an earlier row.
  if (r.inside) {
    parent = platform::control<QWidget>(window, r.inside);
  } else if (r.tab > 0) {
    auto* panel = platform::control<QTabWidget>(window, "TabPanel1");
    // Tab n is page n - 1, so the panel and its pages must already exist; they are added when
    // TabPanel1, the first row, is made.
    parent = panel->widget(r.tab - 1);
    // A missing page throws instead of leaving the control loose in the window.
    if (!parent) throw platform::NilObject(r.name);
  }
  QWidget* control = nullptr;
  switch (r.kind) {
    case Kind::Tabs:
      control = new QTabWidget(parent);
      break;
    case Kind::Canvas:
      control = new Canvas(parent);
      break;
    case Kind::Label:
    case Kind::MultiLabel: {
      auto* label = new QLabel(parent);
      const bool multi = r.kind == Kind::MultiLabel;
      // Texts show exactly as written, with no markup read and no selecting.
      label->setTextFormat(Qt::PlainText);
      label->setTextInteractionFlags(Qt::NoTextInteraction);
      label->setWordWrap(multi);
      // Wrapped labels start at their top; one-line labels sit halfway down their height.
      label->setAlignment(r.across | (multi ? Qt::AlignTop : Qt::AlignVCenter));
      platform::setColour(label, QPalette::WindowText, QColor(0x00, 0x00, 0x00));
      control = label;
      break;
    }
    case Kind::Button: {
      auto* button = new QPushButton(parent);
      // Keeps a focused button from being pressed by Return.
      button->setAutoDefault(false);
      control = button;
      break;
    }
  }
  if (r.pixels > 0) {
    QFont font = control->font();
    if (r.face == Face::Arial) font.setFamily(platform::FontFamily(QStringLiteral("Arial")));
    font.setPixelSize(r.pixels);
    font.setBold(r.bold);
    control->setFont(font);
  }
  // A control on a page is handed to that page, together with the row's place as written; the
  // shift below applies only to controls inside another control.
  if (auto* page = qobject_cast<platform::TabPage*>(parent)) return page->place(control, r.name, r.place);
  platform::Place at = r.place;
  if (r.inside) {
    // The place becomes relative to the outer control: StaticText2 at (118, 85) inside StaticText1
    // at (100, 51) lands at (18, 34).
    at.left -= row(r.inside).place.left;
    at.top -= row(r.inside).place.top;
  }
  platform::place(control, r.name, at);
  // The pages are added only after the panel is placed, in kTabs order, which matches what later
  // rows expect for their tab.
  if (auto* panel = qobject_cast<QTabWidget*>(control))
    for (const char* caption : kTabs) new platform::TabPage(panel, QString::fromLatin1(caption));
  return control;
}

// Draws the whole picture stretched over the whole canvas; none when missing.
void drawStretched(QPainter& painter, const QWidget& canvas, const QImage& picture) {
  if (picture.isNull()) return;
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Source and target are both whole rectangles, so the picture's proportions give way to the
  // canvas's.
  painter.drawImage(QRectF(0, 0, canvas.width(), canvas.height()), picture,
                    QRectF(0, 0, picture.width(), picture.height()));
}

// Draws a canvas's backdrop at the picture's own size at its top left corner.
void drawBackdrop(QPainter& painter, const QImage& picture) {
  // Drawn unscaled, so a picture larger than the canvas is clipped at its right and bottom.
  if (!picture.isNull()) painter.drawImage(QPointF(0, 0), picture);
}

QString creditText() {
  return QStringLiteral("Programming and Design of Marlet\n\nBy\n") + QString::fromUtf8(kAuthor) +
         QStringLiteral("\n\n\n\n");
}

QString thanksText() {
  QString text = QStringLiteral("Thanks to ");
  // For example, one entry gives "Thanks to \n\n- who for work".
  for (const Thanks& t : kThanks)
    text += QStringLiteral("\n\n- ") + QString::fromUtf8(t.who) + QStringLiteral(" for ") + QString::fromUtf8(t.work);
  return text;
}

}  // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : OneWindow(parent, platform::TitleBarFlags(Qt::Window, platform::TitleBar::Close)) {
  // Closing the window destroys it, so the next opening builds it again.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("About Marlet"));
  setFixedSize(kWidth, kHeight);
  CreateControls();
  VersionInfo_Open();
  // Over the office, in the middle of it both ways; where there is no office
  // the desktop places the window.
  try {
    // If this throws NilObject, the office centring is skipped too and the window keeps its
    // current place.
    platform::CentreOverParent(this);
    platform::CentreOverOffice(this);
  } catch (const platform::NilObject&) {
  }
}

void AboutWindow::CreateControls() {
  // Every control is made first, because the lookups below find them by name.
  for (const ControlRow& r : kControls) makeControl(r, this);
  m_TabPanel1 = platform::control<QTabWidget>(this, "TabPanel1");
  m_Canvas1 = platform::control<Canvas>(this, "Canvas1");
  m_StaticText1 = platform::control<QLabel>(this, "StaticText1");
  m_StaticText2 = platform::control<QLabel>(this, "StaticText2");
  m_EmailButton = platform::control<QPushButton>(this, "EmailButton");
  m_VornButton = platform::control<QPushButton>(this, "VornButton");
  m_StaticText10 = platform::control<QLabel>(this, "StaticText10");
  m_VersionInfo = platform::control<QLabel>(this, "VersionInfo");
  m_Canvas3 = platform::control<Canvas>(this, "Canvas3");
  m_Canvas4 = platform::control<Canvas>(this, "Canvas4");
  m_StaticText8 = platform::control<QLabel>(this, "StaticText8");
  m_StaticText9 = platform::control<QLabel>(this, "StaticText9");

  m_StaticText1->setText(QStringLiteral("Marlet"));
  m_StaticText2->setText(QStringLiteral("Venture Desk"));
  m_EmailButton->setText(QStringLiteral("Email Bug Report..."));
  m_VornButton->setText(QStringLiteral("Visit Vorn Software Site..."));
  m_StaticText10->setText(creditText());
  m_StaticText8->setText(QStringLiteral("Acknowledgments"));
  m_StaticText9->setText(thanksText());

  // The icon is drawn twice: at its own size first, then stretched over the whole canvas on top of
  // it.
  m_Canvas1->Paint = [this](Canvas&, QPainter& p) {
    drawBackdrop(p, Resources::MLIcon64());
    Canvas1_Paint(p);
  };
  m_Canvas3->Paint = [this](Canvas&, QPainter& p) { Canvas3_Paint(p); };
  m_Canvas4->Paint = [](Canvas&, QPainter& p) { drawBackdrop(p, Resources::PlatformLogo()); };
  // The handlers run inside the last-resort guard.
  connect(m_EmailButton, &QPushButton::clicked, this, [this] { platform::guard([this] { EmailButton_Action(); }); });
  connect(m_VornButton, &QPushButton::clicked, this, [this] { platform::guard([this] { VornButton_Action(); }); });
  m_TabPanel1->setCurrentIndex(0);
}

QString AboutWindow::VersionText(int major, int minor, int bug, int stage, int nonRelease) {
  // For example, (2, 1, 0, 1, 3) gives "v2.1.0 a 3", and stage 7 gives just "v2.1.0".
  QString text = QStringLiteral("v%1.%2.%3").arg(major).arg(minor).arg(bug);
  static const char* const kStages[] = {" dev ", " a ", " b ", " fc "};
  if (stage >= 0 && stage < int(std::size(kStages)))
    text += QString::fromLatin1(kStages[stage]) + QString::number(nonRelease);
  return text;
}

QString AboutWindow::BugReportLink() {
  // The subject and body already carry their blanks as %20, so fromEncoded can take the link as it
  // stands.
  return QStringLiteral("mailto:") + QString::fromLatin1(MakerAddresses::SupportEmail) +
         QStringLiteral("?subject=Bug%20Report&body=State:-%20Problem;%20OS%20Type;%20Machine%20Specs;%20Printer");
}

QString AboutWindow::WebSiteLink() { return QString::fromLatin1(MakerAddresses::WebSite); }

void AboutWindow::VersionInfo_Open() {
  m_VersionInfo->setText(
      VersionText(App::MajorVersion, App::MinorVersion, App::BugVersion, App::StageCode, App::NonReleaseVersion));
}

void AboutWindow::Canvas1_Paint(QPainter& painter) { drawStretched(painter, *m_Canvas1, Resources::MLIcon64()); }

void AboutWindow::Canvas3_Paint(QPainter& painter) { drawStretched(painter, *m_Canvas3, Resources::VornMobile()); }

// The links go to the desktop exactly as written: only their blanks are
// encoded.
void AboutWindow::EmailButton_Action() { platform::openUrl(QUrl::fromEncoded(BugReportLink().toUtf8())); }

void AboutWindow::VornButton_Action() { platform::openUrl(QUrl::fromEncoded(WebSiteLink().toUtf8())); }
