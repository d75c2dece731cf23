/*
 * Builds and runs the main office window: a picture surface under the menu bar, with invisible hot
 * spots, status labels, a production order field and a toolbar over it. The controls are made from
 * kControls and wired by name through kSpots and kToolbar, and the accessors find them again by
 * object name. The constructor runs in a fixed order: surface, controls, each control's Open step,
 * then Event_Open. Event_Open registers the surface with the resizer and sets the opening
 * geometry. Sizing keeps the surface's height at three quarters of its width and allows for the
 * menu bar and the window frame once they are known. A click on a hot spot opens the matching
 * meeting, adviser or tool window over the office.
 */
#include "office/Office1024Window.h"

#include <cmath>

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "advisers/FileWindow.h"
#include "advisers/MarketingWindow.h"
#include "advisers/StaffDialogWindow.h"
#include "browser/frame/HomeWindow.h"
#include "model/GameFiles.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "model/rules/Company.h"
#include "office/HotSpotClass.h"
#include "office/MaskedField.h"
#include "office/MoviePlayer.h"
#include "office/ProductionOrder.h"
#include "office/RoundRectangle.h"
#include "platform/Guard.h"
#include "platform/Numbers.h"
#include "platform/ProgramEnd.h"
#include "platform/Prompts.h"
#include "platform/ScreenArea.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/FormKit.h"
#include "platform/widgets/ModalRunner.h"
#include "platform/widgets/Resizer.h"
#include "platform/widgets/WindowKit.h"
#include "records/NewsWindow.h"
#include "scenes/SalesMeetingWindow.h"
#include "secretary/SecretaryDialogWindow.h"
#include "shell/MenuBar1.h"
#include "shell/MenuCommands.h"
#include "staffdb/StaffDBWnd.h"

namespace {

// The surface under the menu bar: it draws the office and hands a press that
// no control took to the window.
class OfficeSurface final : public QWidget {
 public:
  // The surface is the window's child and central widget; m_Office receives every paint and every
  // press that reaches the surface.
  explicit OfficeSurface(Office1024Window* office) : QWidget(office), m_Office(office) {
    setObjectName(QStringLiteral("OfficeSurface"));
    // Event_Paint covers the whole surface each time, with the picture or the fallback colour, so
    // Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    platform::guard([&] {
      QPainter g(this);
      m_Office->Event_Paint(g);
    });
  }
  void mousePressEvent(QMouseEvent* event) override {
    // The press is accepted in every case, so it never travels on up to the main window.
    event->accept();
    // A press that a control passed on belongs to that control, not to the office.
    if (childAt(event->position().toPoint())) return;
    const QPoint p = event->position().toPoint();
    // The office's return value is not used here.
    platform::guard([&] { m_Office->Event_MouseDown(p.x(), p.y(), event->modifiers()); });
  }

 private:
  Office1024Window* m_Office;
};

// Picks the widget type that CreateControls builds for a row.
enum class Kind { Panel, Spot, Label, Field, Movie, Button };

// One control: its object name, its widget type, the rectangle handed to platform::place and an
// optional tooltip (nullptr for none).
struct ControlRow {
  const char* name;
  Kind kind;
  int left, top, width, height;
  const char* tooltip;
};

// The office's controls in creation order, which is also their stacking order.
constexpr ControlRow kControls[] = {
    {"RoundRectangle1", Kind::Panel, 43, 47, 200, 55, nullptr},
    {"SecretaryHotSpot", Kind::Spot, 112, 182, 89, 106, nullptr},
    {"MouseOverStaticText", Kind::Label, 338, 719, 608, 22, nullptr},
    {"PersonnelManagerHotSpot", Kind::Spot, 26, 182, 84, 106, nullptr},
    {"ProductionManagerHotSpot", Kind::Spot, 27, 291, 83, 101, nullptr},
    {"AccountantHotSpot", Kind::Spot, 112, 291, 89, 101, nullptr},
    {"EmploymentHotSpot", Kind::Spot, 60, 446, 99, 80, nullptr},
    {"BankHotSpot", Kind::Spot, 68, 543, 85, 95, nullptr},
    {"MarketAnalystHotSpot", Kind::Spot, 60, 656, 99, 80, nullptr},
    {"SalesMeetingHotSpot", Kind::Spot, 243, 114, 173, 329, "Click to Set Selling Price"},
    {"ProductionHotSpot", Kind::Spot, 442, 99, 295, 240, "Click here to start Production"},
    {"MarketAnalysisHotSpot", Kind::Spot, 768, 139, 214, 127, nullptr},
    {"FileHotSpot", Kind::Spot, 858, 353, 129, 61, nullptr},
    {"NewspaperHotSpot", Kind::Spot, 760, 457, 131, 133, "Weekly News"},
    {"LaptopHotSpot", Kind::Spot, 482, 375, 239, 204, nullptr},
    {"ProductionOrderEditField", Kind::Field, 538, 44, 70, 22, nullptr},
    {"WeekStaticText", Kind::Label, 332, 672, 60, 22, nullptr},
    {"StockStaticText", Kind::Label, 667, 45, 60, 22, nullptr},
    {"UnitPriceStaticText", Kind::Label, 786, 45, 59, 22, nullptr},
    {"CompanyWorthStaticText", Kind::Label, 447, 672, 105, 22, nullptr},
    {"CompanyPositionStaticText", Kind::Label, 613, 672, 60, 22, nullptr},
    {"StaffLevelStaticText", Kind::Label, 729, 672, 60, 22, nullptr},
    {"MoraleStaticText", Kind::Label, 844, 672, 104, 22, nullptr},
    {"ProductionPotentialStaticText", Kind::Label, 383, 45, 60, 22, nullptr},
    {"MoviePlayer1", Kind::Movie, -53, 56, 36, 31, nullptr},
    {"StaffDBHotSpot", Kind::Spot, 867, 417, 116, 56, nullptr},
    {"OpenBtn", Kind::Button, 100, 56, 36, 36, "Open Game"},
    {"SaveBtn", Kind::Button, 146, 56, 36, 36, "Save Game"},
    {"LogBtn", Kind::Button, 192, 56, 36, 36, "Business Log"},
    {"NewBtn", Kind::Button, 54, 56, 36, 36, "New Game"},
};

// What HotSpot_Open stores in a spot. None stores nothing. Picture stores a portrait at index 0.
// AdviceAndPicture stores the advice at index 0 and the picture at index 1. OpenMeeting and
// OpenAdviser read exactly these indices.
enum class Params { None, Picture, AdviceAndPicture };


// Each advice is a heading, a blank line and a body. kSpots points to it, and OpenAdviser passes
// it to the meeting window as its text.
const QString kEmploymentAdvice = QStringLiteral("State Employment Agency") + QStringLiteral("\n\n") +
                                  QStringLiteral("We can assist with training advice and keep you informed of employment shortages. ") +
                                  QStringLiteral("Sometimes it is difficulty to get the staff you require so check with us regularly, ") +
                                  QStringLiteral("we normally have the projections 2 weeks in advance.");
const QString kBankAdvice = QStringLiteral("Local Bank Advice") + QStringLiteral("\n\n") +
                            QStringLiteral("I am glad we are doing business together. Our bank can provide finance at competitive rates. ") +
                            QStringLiteral("Before expanding your business, check with me so that I might provide you with ") +
                            QStringLiteral("the latest money trends.");
const QString kMarketAdvice = QStringLiteral("Independant Market Analyst Advice") + QStringLiteral("\n\n") +
                              QStringLiteral("I will provide you with independant advice on market trends.") +
                              QStringLiteral("Before making large production runs it is a good idea to pay me a visit, ") +
                              QStringLiteral("my rates are very reasonable.");

// One hot spot's caption, its stored values and its click handler, looked up by the spot's object
// name.
struct SpotTable {
  const char* name;
  const char* caption;
  Params params;
  const char* picture;  // the portrait's file, decoded at the meetings' portrait size
  const QString* advice;
  // Member function that CreateControls binds into the spot's MouseUp lambda.
  void (Office1024Window::*mouseUp)(HotSpotClass&);
};

// Each name must also appear as a Spot row in kControls. A Spot row with no entry here makes
// spotRow throw while the controls are being built.
const SpotTable kSpots[] = {
    {"SecretaryHotSpot", "Zovid Vivi, the Secretary", Params::Picture, "Girl 1 Pict.jpg", nullptr,
     &Office1024Window::SecretaryHotSpot_MouseUp},
    {"PersonnelManagerHotSpot", "Dirura, the Personnel Manager", Params::Picture, "Man 1 Pict.jpg", nullptr,
     &Office1024Window::PersonnelManagerHotSpot_MouseUp},
    {"ProductionManagerHotSpot", "Vazid, the Production Manager", Params::Picture, "Man 2 Pict.jpg", nullptr,
     &Office1024Window::ProductionManagerHotSpot_MouseUp},
    {"AccountantHotSpot", "Rizad, the Accountant", Params::Picture, "Girl 2 Pict.jpg", nullptr,
     &Office1024Window::AccountantHotSpot_MouseUp},
    {"EmploymentHotSpot", "The Employment Agency", Params::AdviceAndPicture, "JobsPict", &kEmploymentAdvice,
     &Office1024Window::EmploymentHotSpot_MouseUp},
    {"BankHotSpot", "Banking suggestions", Params::AdviceAndPicture, "BankPict", &kBankAdvice,
     &Office1024Window::BankHotSpot_MouseUp},
    {"MarketAnalystHotSpot", "Speak to your Market Analyst", Params::AdviceAndPicture, "MarketPict",
     &kMarketAdvice, &Office1024Window::MarketAnalystHotSpot_MouseUp},
    {"SalesMeetingHotSpot", "Set pricing for this week's computer sales", Params::None, nullptr, nullptr,
     &Office1024Window::SalesMeetingHotSpot_MouseUp},
    {"ProductionHotSpot", "Go to the Factory floor to produce this week's computer stock.", Params::None, nullptr,
     nullptr, &Office1024Window::ProductionHotSpot_MouseUp},
    {"MarketAnalysisHotSpot", "Talk to your Marketing Analyst.", Params::None, nullptr, nullptr,
     &Office1024Window::MarketAnalysisHotSpot_MouseUp},
    {"FileHotSpot", "Hardware descriptions", Params::None, nullptr, nullptr, &Office1024Window::FileHotSpot_MouseUp},
    {"NewspaperHotSpot", "Read the newspaper to get information on the Computer Market", Params::None, nullptr,
     nullptr, &Office1024Window::NewspaperHotSpot_MouseUp},
    {"LaptopHotSpot", "Use the computer to order stock or communicate with others", Params::None, nullptr, nullptr,
     &Office1024Window::LaptopHotSpot_MouseUp},
    {"StaffDBHotSpot", "Staff database", Params::None, nullptr, nullptr, &Office1024Window::StaffDBHotSpot_MouseUp},
};

// Linear search by object name; an unknown name throws std::out_of_range.
const SpotTable& spotRow(const QString& name) {
  for (const SpotTable& row : kSpots)
    if (name == QLatin1String(row.name)) return row;
  throw std::out_of_range("unknown hot spot");
}

// The toolbar: each button's normal and hover look, and what a press runs.
struct ToolbarButton {
  const char* name;
  // Resources getters, called on every paint rather than cached.
  QImage (*normal)();
  QImage (*hover)();
  // Press handler, bound into the button's MouseDown lambda.
  bool (Office1024Window::*mouseDown)(Canvas&, int, int);
};
constexpr ToolbarButton kToolbar[] = {
    {"NewBtn", &Resources::IconNew, &Resources::IconNewDark, &Office1024Window::NewBtn_MouseDown},
    {"OpenBtn", &Resources::IconOpen, &Resources::iconOpenDark, &Office1024Window::OpenBtn_MouseDown},
    {"SaveBtn", &Resources::IconSave, &Resources::IconSaveDark, &Office1024Window::SaveBtn_MouseDown},
    {"LogBtn", &Resources::IconLog, &Resources::IconLogDark, &Office1024Window::LogBtn_MouseDown},
};

// Same lookup as spotRow, for the toolbar buttons.
const ToolbarButton& toolbarRow(const QString& name) {
  for (const ToolbarButton& row : kToolbar)
    if (name == QLatin1String(row.name)) return row;
  throw std::out_of_range("unknown toolbar button");
}

// Gives a widget a font of the given pixel size, unrounded, unless it has it
// already (the resizer may have given it a whole pixel size meanwhile).
void setPixelSizeIfDifferent(QWidget* w, double pixels) {
  // A size of zero or less leaves the font unchanged.
  if (pixels <= 0) return;
  const QFont& now = w->font();
  const double dpi = w->logicalDpiY();
  // The current size in pixels: a pixel-sized font as it is, a point-sized one converted at
  // dpi/72. For example, 12 pt at 96 dpi is 16 px.
  const double current = now.pixelSize() > 0 ? now.pixelSize() : now.pointSizeF() * dpi / 72.0;
  // Skipping an equal size avoids a setFont, with its relayout and update, each time this runs
  // from a paint.
  if (std::abs(current - pixels) < 1e-9) return;
  QFont f = now;
  // Stored as points so a fractional pixel size survives; 13.6 px at 96 dpi becomes 10.2 pt.
  f.setPointSizeF(pixels * 72.0 / dpi);
  w->setFont(f);
}

// Kept free at either end of a status box, so a figure never touches its edge.
constexpr int kStatusPadding = 2;

// Like the font, the text is set only when it changed, since this runs on every paint.
void setTextIfDifferent(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

// How many size corrections Event_Resized makes in a row before it accepts the window manager's
// size.
constexpr int kMaxCorrections = 4;

// How long the office waits for the desktop to tell the frame it drew.
constexpr int kSettleTries = 40;
// 40 tries 50 ms apart: SettleFrame waits about two seconds for the frame before it gives up.
constexpr int kSettlePeriodMs = 50;

// The narrowest office the opening rule gives, on the smallest of screens.
constexpr qint64 kSmallestWidth = 160;

}  // namespace

// WA_DeleteOnClose deletes the window once a close is accepted.
Office1024Window::Office1024Window(QWidget* parent) : OneWindow(parent) {
  setObjectName(QStringLiteral("Office1024Window"));
  setAttribute(Qt::WA_DeleteOnClose);
  platform::SetTitleBar(this, Qt::Window, platform::TitleBar::CloseMinMax);
  // Must come first: every later step looks controls up under m_Surface.
  Layout();
  CreateControls();
  // The controls' own Open events, once every control exists.
  for (const SpotTable& row : kSpots) HotSpot_Open(*control<HotSpotClass>(row.name));
  // Its Refresh fills the status labels, so it needs the labels CreateControls made.
  ProductionOrderEditField_Open(*ProductionOrderEditField());
  // Last, because it reads the order field and sizes a complete window.
  Event_Open();
}

Office1024Window::~Office1024Window() = default;

void Office1024Window::Layout() {
  m_Surface = new OfficeSurface(this);
  setCentralWidget(m_Surface);
  setWindowTitle(QStringLiteral("Marlet"));
  m_Surface->resize(kDesignWidth, kDesignHeight);
  // The window gets the design size plus whatever the menu bar takes, measured as height() -
  // ContentHeight().
  resize(kDesignWidth, kDesignHeight + (height() - ContentHeight()));
}

void Office1024Window::CreateControls() {
  // Rows are made in table order, and later widgets stack above earlier ones, so the toolbar
  // buttons, made last, sit on top of RoundRectangle1.
  for (const ControlRow& row : kControls) {
    QWidget* w = nullptr;
    switch (row.kind) {
      case Kind::Panel:
        w = new RoundRectangle(m_Surface);
        break;
      case Kind::Spot: {
        auto* spot = new HotSpotClass(m_Surface);
        // The Canvas callbacks hand over a Canvas&. The cast is sound because this widget is a
        // HotSpotClass.
        spot->MouseEnter = [this](Canvas& c) { HotSpot_MouseEnter(static_cast<HotSpotClass&>(c)); };
        spot->MouseExit = [this](Canvas& c) { HotSpot_MouseExit(static_cast<HotSpotClass&>(c)); };
        spot->MouseDown = [this](Canvas& c, int x, int y) { return HotSpot_MouseDown(static_cast<HotSpotClass&>(c), x, y); };
        // Looked up once here, so a spot without a kSpots row fails while the controls are built,
        // not on its first click.
        const auto handler = spotRow(QLatin1String(row.name)).mouseUp;
        // The click coordinates are dropped: every handler acts on the spot as a whole.
        spot->MouseUp = [this, handler](Canvas& c, int, int) { (this->*handler)(static_cast<HotSpotClass&>(c)); };
        w = spot;
        break;
      }
      case Kind::Label: {
        auto* label = new QLabel(QStringLiteral("Untitled"), m_Surface);
        label->setAttribute(Qt::WA_TranslucentBackground);
        platform::setColour(label, QPalette::WindowText, QColor(0, 0, 0));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(false);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        label->setFocusPolicy(Qt::NoFocus);
        // The caption label is left-aligned, while the status figures are centred in their boxes.
        const bool status = qstrcmp(row.name, "MouseOverStaticText") != 0;
        label->setAlignment(status ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
        w = label;
        break;
      }
      case Kind::Field: {
        auto* field = new MaskedField(m_Surface);
        // The field starts at "0". Its mask is added later, in ProductionOrderEditField_Open.
        field->setText(QStringLiteral("0"));
        field->setAlignment(Qt::AlignCenter);
        field->setFrame(false);
        // A transparent base lets the office picture show through the field.
        platform::setColour(field, QPalette::Base, Qt::transparent);
        platform::setColour(field, QPalette::Text, QColor(0, 0, 0));
        field->setAttribute(Qt::WA_TranslucentBackground);
        field->setFocusPolicy(Qt::StrongFocus);
        // Every key the field passes on goes through ProductionOrderEditField_keyDown.
        field->keyDown = [this](MaskedField& f, const QString& key) { return ProductionOrderEditField_keyDown(f, key); };
        w = field;
        break;
      }
      case Kind::Movie:
        // The row places the player at a negative left, so it lies outside the surface, and it
        // stays hidden.
        w = new MoviePlayer(m_Surface);
        w->hide();
        break;
      case Kind::Button: {
        auto* button = new Canvas(m_Surface);
        button->setAttribute(Qt::WA_TranslucentBackground);
        button->Paint = [this](Canvas& c, QPainter& g) { ToolbarBtn_Paint(c, g); };
        button->MouseEnter = [this](Canvas& c) { ToolbarBtn_MouseEnter(c); };
        button->MouseExit = [this](Canvas& c) { ToolbarBtn_MouseExit(c); };
        const auto press = toolbarRow(QLatin1String(row.name)).mouseDown;
        // The member function pointer is captured by value, so the lambda does not depend on the
        // table row.
        button->MouseDown = [this, press](Canvas& c, int x, int y) { return (this->*press)(c, x, y); };
        w = button;
        break;
      }
    }
    // Name and rectangle go to platform::place together, and the accessors later find the widget
    // by that object name.
    platform::place(w, row.name, {row.left, row.top, row.width, row.height});
    if (row.tooltip) w->setToolTip(QString::fromUtf8(row.tooltip));
  }
}

template <class T>
T* Office1024Window::control(const char* name) const {
  // Only direct children of the surface are searched. A missing name and a widget of another type
  // both give nullptr, and that throws NilObject.
  T* found = m_Surface ? m_Surface->findChild<T*>(QLatin1String(name), Qt::FindDirectChildrenOnly) : nullptr;
  if (!found) throw platform::NilObject("office control");
  return found;
}

RoundRectangle* Office1024Window::RoundRectangle1() const { return control<RoundRectangle>("RoundRectangle1"); }
HotSpotClass* Office1024Window::SecretaryHotSpot() const { return control<HotSpotClass>("SecretaryHotSpot"); }
QLabel* Office1024Window::MouseOverStaticText() const { return control<QLabel>("MouseOverStaticText"); }
HotSpotClass* Office1024Window::PersonnelManagerHotSpot() const { return control<HotSpotClass>("PersonnelManagerHotSpot"); }
HotSpotClass* Office1024Window::ProductionManagerHotSpot() const { return control<HotSpotClass>("ProductionManagerHotSpot"); }
HotSpotClass* Office1024Window::AccountantHotSpot() const { return control<HotSpotClass>("AccountantHotSpot"); }
HotSpotClass* Office1024Window::EmploymentHotSpot() const { return control<HotSpotClass>("EmploymentHotSpot"); }
HotSpotClass* Office1024Window::BankHotSpot() const { return control<HotSpotClass>("BankHotSpot"); }
HotSpotClass* Office1024Window::MarketAnalystHotSpot() const { return control<HotSpotClass>("MarketAnalystHotSpot"); }
HotSpotClass* Office1024Window::SalesMeetingHotSpot() const { return control<HotSpotClass>("SalesMeetingHotSpot"); }
HotSpotClass* Office1024Window::ProductionHotSpot() const { return control<HotSpotClass>("ProductionHotSpot"); }
HotSpotClass* Office1024Window::MarketAnalysisHotSpot() const { return control<HotSpotClass>("MarketAnalysisHotSpot"); }
HotSpotClass* Office1024Window::FileHotSpot() const { return control<HotSpotClass>("FileHotSpot"); }
HotSpotClass* Office1024Window::NewspaperHotSpot() const { return control<HotSpotClass>("NewspaperHotSpot"); }
HotSpotClass* Office1024Window::LaptopHotSpot() const { return control<HotSpotClass>("LaptopHotSpot"); }
MaskedField* Office1024Window::ProductionOrderEditField() const { return control<MaskedField>("ProductionOrderEditField"); }
QLabel* Office1024Window::WeekStaticText() const { return control<QLabel>("WeekStaticText"); }
QLabel* Office1024Window::StockStaticText() const { return control<QLabel>("StockStaticText"); }
QLabel* Office1024Window::UnitPriceStaticText() const { return control<QLabel>("UnitPriceStaticText"); }
QLabel* Office1024Window::CompanyWorthStaticText() const { return control<QLabel>("CompanyWorthStaticText"); }
QLabel* Office1024Window::CompanyPositionStaticText() const { return control<QLabel>("CompanyPositionStaticText"); }
QLabel* Office1024Window::StaffLevelStaticText() const { return control<QLabel>("StaffLevelStaticText"); }
QLabel* Office1024Window::MoraleStaticText() const { return control<QLabel>("MoraleStaticText"); }
QLabel* Office1024Window::ProductionPotentialStaticText() const { return control<QLabel>("ProductionPotentialStaticText"); }
MoviePlayer* Office1024Window::MoviePlayer1() const { return control<MoviePlayer>("MoviePlayer1"); }
HotSpotClass* Office1024Window::StaffDBHotSpot() const { return control<HotSpotClass>("StaffDBHotSpot"); }
Canvas* Office1024Window::OpenBtn() const { return control<Canvas>("OpenBtn"); }
Canvas* Office1024Window::SaveBtn() const { return control<Canvas>("SaveBtn"); }
Canvas* Office1024Window::LogBtn() const { return control<Canvas>("LogBtn"); }
Canvas* Office1024Window::NewBtn() const { return control<Canvas>("NewBtn"); }

// Each menu accessor asks the menu bar singleton for the QAction with the accessor's own name. It
// throws NilObject when the bar or the item is missing, so a renamed item fails at its first use.
#define MARLET_DEFINE_MENU_ACCESSOR(name)                                   \
  QAction* Office1024Window::name() const {                                 \
    MenuBar1* bar = MenuBar1::instance();                                   \
    if (!bar) throw platform::NilObject("menu bar");                        \
    QAction* item = bar->item(QStringLiteral(#name));                       \
    if (!item) throw platform::NilObject("menu item");                      \
    return item;                                                            \
  }
// Defines one accessor for each name in the MARLET_OFFICE_MENU_ITEMS list.
MARLET_OFFICE_MENU_ITEMS(MARLET_DEFINE_MENU_ACCESSOR)
#undef MARLET_DEFINE_MENU_ACCESSOR

// ---- OfficeServices -------------------------------------------------------

void Office1024Window::Show() { show(); }

// Refreshes the labels first, then repaints the surface at once rather than queuing an update.
void Office1024Window::Refresh() {
  UpdateStatusDisplay();
  if (m_Surface) m_Surface->repaint();
}

QString Office1024Window::Title() const { return windowTitle(); }
void Office1024Window::SetTitle(const QString& title) { setWindowTitle(title); }
qint64 Office1024Window::Left() const { return x(); }
qint64 Office1024Window::Width() const { return width(); }
void Office1024Window::RefreshNewBtn() { NewBtn()->Refresh(); }

// ---- sizing -----------------------------------------------------------------

int Office1024Window::ContentHeight() const {
  int chrome = 0;
  // Only a menu bar drawn inside the window takes room. A hidden bar or a native one gives a
  // chrome of 0.
  QWidget* bar = menuWidget();
  if (bar && !bar->isHidden()) {
    auto* menuBar = qobject_cast<QMenuBar*>(bar);
    if (!menuBar || !menuBar->isNativeMenuBar()) {
      // Uses heightForWidth, since a bar that wraps onto a second line is taller. When it answers
      // -1 (no such height), the size hint is used instead.
      chrome = bar->heightForWidth(std::max(width(), bar->minimumWidth()));
      if (chrome < 0) chrome = bar->sizeHint().height();
    }
  }
  return height() - chrome;
}

// Places a surface of width W and height trunc(0.75 W) on the screen and returns that surface's
// rectangle in screen coordinates. Example: a 1920x1080 area at (0,0) with 50 px of top chrome and
// none elsewhere, and a design width of at most 1152. Then widest is 1374, share is 1152, width is
// 1152, height is 864 and the frame is 1152x914. Left comes to 384 and top to min(83, 0) = 0,
// giving QRect(384, 50, 1152, 864).
QRect Office1024Window::OpeningGeometry(const QRect& available, const QMargins& chrome) {
  const double aLeft = available.left(), aTop = available.top();
  const double aWidth = available.width(), aHeight = available.height();
  const qint64 sideRoom = chrome.left() + chrome.right(), upRoom = chrome.top() + chrome.bottom();
  // The widest surface whose frame fits: its width, and the widest W with
  // trunc(0.75 x W) no more than the height that is left, (4 H + 3) / 3.
  const qint64 roomHeight = qint64{available.height()} - upRoom;
  // (4 H + 3) / 3 uses integer division. For H = 1030 it gives 1374: trunc(0.75 x 1374) = 1030
  // fits, while 1375 would need 1031. kSmallestWidth is a floor, even on a tiny screen.
  const qint64 widest = std::max(kSmallestWidth, std::min(qint64{available.width()} - sideRoom, (4 * roomHeight + 3) / 3));
  const qint64 share = platform::truncToInteger(0.6 * aWidth);
  // Aims at 60% of the screen width, never below the design width and never beyond what fits.
  const qint64 width = std::min(std::max(share, qint64{kDesignWidth}), widest);
  const qint64 height = platform::truncToInteger(0.75 * static_cast<double>(width));
  const QSize frame(static_cast<int>(width + sideRoom), static_cast<int>(height + upRoom));
  const double left = aLeft + (aWidth - frame.width()) * 0.5;
  // Centres the frame vertically, but its top may lie no lower than twice the area's top.
  const double top = std::min(aTop + (aTop + aHeight - frame.height()) * 0.5, 2.0 * aTop);
  // keptInside then pulls the whole frame back into the available area if it sticks out.
  const QPoint corner = platform::keptInside(
      QPoint(static_cast<int>(platform::truncToInteger(left)), static_cast<int>(platform::truncToInteger(top))), frame,
      available);
  return QRect(corner.x() + chrome.left(), corner.y() + chrome.top(), static_cast<int>(width), static_cast<int>(height));
}

// Returns the size the window should have: a width with height trunc(0.75 x width). A window that
// is too flat is rebuilt from availableHeight instead. For example, 1000x800 becomes 1000x750,
// while 1200x800 (limit 900) with an available height of 1000 becomes 1300x1000.
QSize Office1024Window::ProportionedSize(const QSize& present, int availableHeight) {
  const qint64 limit = platform::truncToInteger(0.75 * present.width());
  if (present.height() < limit) {
    const int height = availableHeight;
    return QSize(static_cast<int>(platform::truncToInteger(1.3 * height)), height);
  }
  return QSize(present.width(), static_cast<int>(limit));
}

// The design picture scaled by the whole-number percentages the resizer's Percent gives for each
// axis, so it can fall a little short of the surface.
QRectF Office1024Window::PictureRect(const QSize& surface) {
  const int px = platform::Resizer::Percent(surface.width(), kDesignWidth);
  const int py = platform::Resizer::Percent(surface.height(), kDesignHeight);
  return QRectF(0, 0, kDesignWidth * px / 100.0, kDesignHeight * py / 100.0);
}

void Office1024Window::initwindow() {
  // The window's position is that of its frame, title bar included; its size
  // is that of its inside, the menu bar and the surface.
  const int bar = height() - ContentHeight();
  // The frame the platform expects. SettleFrame later compares it with the frame the desktop
  // really draws.
  m_FrameAssumed = platform::expectedWindowFrame(windowHandle());
  // The menu bar counts as extra top chrome, so the rectangle that comes back is the surface
  // alone.
  const QMargins chrome = m_FrameAssumed + QMargins(0, bar, 0, 0);
  const QRect r = OpeningGeometry(platform::availableScreenArea(), chrome);
  // Records the menu bar height that this size allows for; FitToMenuBar and Event_Resized compare
  // against it.
  m_ChromeApplied = bar;
  resize(r.width(), r.height() + bar);
  // move() places the frame's outer corner, so the frame and menu bar offsets are taken back off.
  move(r.x() - chrome.left(), r.y() - chrome.top());
}

// Example: a 20 px menu bar appears after the office was shown with m_ChromeApplied = 0 and a
// height of 788. The content stays 788 and the window grows to 808.
void Office1024Window::FitToMenuBar() {
  const int chrome = height() - ContentHeight();
  if (chrome == m_ChromeApplied) return;
  // A menu bar given before the office first shows: the opening rule sizes
  // the office again with room for it.
  if (!m_Shown && bIHaveBeenInited) {
    initwindow();
    return;
  }
  // Later, a menu bar takes its room from no one: the window grows by it so
  // that the surface keeps its shape.
  const int content = height() - m_ChromeApplied;
  // Updated before resize(), because resize() can re-enter Event_Resized, which compares against
  // this value.
  m_ChromeApplied = chrome;
  resize(width(), content + chrome);
}

void Office1024Window::SettleFrame() {
  // The desktop tells the frame it drew only once the office is shown, and
  // not always at once: the first time it is known and differs from the one
  // the opening size allowed for, the opening rule runs again with it.
  if (m_FrameSettled || !isVisible()) return;
  const std::optional<QMargins> frame = platform::knownWindowFrame(windowHandle());
  if (!frame) {
    // Asked again for a little while; a desktop without frames never tells.
    if (m_SettleTries++ < kSettleTries)
      QTimer::singleShot(kSettlePeriodMs, this, [this] { platform::guard([this] { SettleFrame(); }); });
    return;
  }
  m_FrameSettled = true;
  // Maximized, full-screen and minimized windows are laid out by the window manager, so the
  // opening rule is not applied to them.
  const bool managed = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
  // Runs at most once, since m_FrameSettled is set before this point.
  if (*frame != m_FrameAssumed && !managed && bIHaveBeenInited) initwindow();
}

void Office1024Window::showEvent(QShowEvent* event) {
  // Runs before m_Shown is set, so a menu bar that arrived before the first show still gets the
  // full opening rule.
  platform::guard([&] { FitToMenuBar(); });
  QMainWindow::showEvent(event);
  m_Shown = true;
  // Once shown, the desktop may know the frame at once, or only when it moves
  // the office into it.
  QTimer::singleShot(0, this, [this] { platform::guard([this] { SettleFrame(); }); });
}

void Office1024Window::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  platform::guard([&] { SettleFrame(); });
}

void Office1024Window::Event_Open() {
  // myID is the key that Event_Resized passes back to ResizeWindow.
  myID = platform::resizer().InitWin(m_Surface);
  bIHaveBeenInited = true;
  MaskedField* field = ProductionOrderEditField();
  // The whole starting "0" is selected, so the first digit typed replaces it.
  field->setSelection(0, static_cast<int>(field->text().size()));
  field->setFocus();
  // Placed after bIHaveBeenInited is set, so the opening rule's resize is handled in full.
  initwindow();
  // A window that is not shown yet hears of its new size only when shown.
  Event_Resized();
}

void Office1024Window::Event_Resized() {
  // A change in menu bar height is dealt with first, before the proportions are checked.
  const int chrome = height() - ContentHeight();
  if (chrome != m_ChromeApplied) {
    FitToMenuBar();
    if (!bIHaveBeenInited) return;
  }
  const QSize present(width(), ContentHeight());
  // A size the window manager insists on (maximized, full screen) is kept.
  const bool managed = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
  if (!managed) {
    const QMargins frame = platform::expectedWindowFrame(windowHandle());
    const QSize want =
        ProportionedSize(present, platform::availableScreenArea().height() - chrome - frame.top() - frame.bottom());
    if (want == present) {
      m_Corrections = 0;
    } else if (m_Corrections < kMaxCorrections) {
      // A window manager that keeps answering with another size is not fought for long.
      if (m_Corrections++ == 0) QTimer::singleShot(1000, this, [this] { m_Corrections = 0; });
      resize(want.width(), want.height() + chrome);
    }
  }
  if (!bIHaveBeenInited) return;
  // The surface follows the window, and the resizer then rescales the controls registered under
  // myID.
  m_Surface->resize(width(), ContentHeight());
  platform::resizer().ResizeWindow(static_cast<int>(myID), m_Surface, true);
  m_Surface->update();
}

void Office1024Window::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  platform::guard([&] {
    Event_Resized();
    SettleFrame();
  });
}

// ---- closing, presses and keys ------------------------------------------------

bool Office1024Window::Event_CancelClose(bool) {
  if (Globals::AlreadyDoneSaveCheck) return false;
  if (!Globals::SaveCheck()) return true;
  Globals::AlreadyDoneSaveCheck = true;
  platform::endProgram();
  return false;
}

void Office1024Window::closeEvent(QCloseEvent* event) {
  // If the handler fails, guardValue gives true, so the window stays open.
  const bool keepOpen = platform::guardValue(true, [&] { return Event_CancelClose(false); });
  if (keepOpen) event->ignore();
  else event->accept();
}

bool Office1024Window::Event_MouseDown(int, int, Qt::KeyboardModifiers modifiers) {
  // Shift+Alt+click on bare office adds the capital bonus and shows the new figures at once.
  if ((modifiers & Qt::ShiftModifier) && (modifiers & Qt::AltModifier)) {
    Rules::AddCapitalBonus();
    Refresh();
  }
  return false;
}

// Every key that reaches the window itself counts as handled, so keyPressEvent never hands one to
// QMainWindow.
bool Office1024Window::Event_KeyDown(const QString&) { return true; }

void Office1024Window::keyPressEvent(QKeyEvent* event) {
  const bool handled = platform::guardValue(true, [&] { return Event_KeyDown(event->text()); });
  if (handled) event->accept();
  else QMainWindow::keyPressEvent(event);
}

// ---- status display -------------------------------------------------------------

double Office1024Window::StatusFontSize(int height) { return static_cast<double>(height) * 0.8; }

QString Office1024Window::WeekText() {
  const qint64 week = GameState::CurrentWeek;
  // The stored week is zero-based and shown one higher, up to 52. Week 0 shows "1", 51 shows "52",
  // and 52 also shows "52".
  return platform::integerText(week < 52 ? week + 1 : week);
}

QString Office1024Window::UnitPriceText() {
  // The currency symbol followed by the price, as a whole number with no thousands separator.
  return Globals::CurrencySymbolFor(Globals::ccurrency) +
         platform::formatNumber(static_cast<double>(GameState::CurrentUnitPrice), QStringLiteral("##0"));
}

QString Office1024Window::CompanyWorthText() {
  // The same symbol with grouped thousands, using the "#,###,##0" pattern.
  return Globals::CurrencySymbolFor(Globals::ccurrency) +
         platform::formatNumber(static_cast<double>(Rules::CompanyWorth()), QStringLiteral("#,###,##0"));
}

void Office1024Window::UpdateStatusDisplay() {
  // Every label's text is built before any label is changed.
  const std::pair<QLabel*, QString> labels[] = {
      {WeekStaticText(), WeekText()},
      {StockStaticText(), platform::integerText(GameState::CurrentStock)},
      {UnitPriceStaticText(), UnitPriceText()},
      {ProductionPotentialStaticText(), platform::integerText(GameState::CurrentProductionPotential)},
      {StaffLevelStaticText(), platform::integerText(Rules::StaffCount())},
      {CompanyWorthStaticText(), CompanyWorthText()},
      {CompanyPositionStaticText(), platform::integerText(GameState::CurrentCompanyPosition)},
      {MoraleStaticText(), GameState::CurrentMoraleDescription},
  };
  for (const auto& [label, text] : labels) {
    // The size its height gives, or smaller where the text would not fit
    // across: a figure or symbol is never cut.
    const double across = label->contentsRect().width() - 2 * kStatusPadding;
    // fittingPixelSize starts from the height-based size and shrinks it only when the text would
    // not fit across.
    setPixelSizeIfDifferent(label, platform::fittingPixelSize(label, label->font(), text,
                                                              StatusFontSize(label->height()), across));
    setTextIfDifferent(label, text);
  }
  MaskedField* field = ProductionOrderEditField();
  setPixelSizeIfDifferent(field, StatusFontSize(field->height()));
  // The caption uses the morale label's height, so its text matches the status figures and not its
  // own box.
  setPixelSizeIfDifferent(MouseOverStaticText(), StatusFontSize(MoraleStaticText()->height()));
}

// Keeps one pixmap for one device-pixel size and rebuilds it only when that size changes. Example:
// a 100x80 surface at ratio 2 is cached under 200x160.
const QPixmap& Office1024Window::ScaledOffice(const QSize& size, qreal ratio) {
  const QSize pixels = size * ratio;
  if (m_ScaledFor != pixels) {
    m_ScaledFor = pixels;
    // Decoded at the size it is drawn, and again at each new size: only the
    // drawn picture is kept.
    const QSize drawn = pixels.isEmpty() ? QSize()
                                         : (PictureRect(size).size() * ratio).toSize().expandedTo(QSize(1, 1)).boundedTo(pixels);
    const QImage picture = Resources::OfficeAt(drawn);
    // If the picture cannot be loaded, m_Scaled is left null and Event_Paint paints the fallback
    // colour.
    if (picture.isNull()) {
      m_Scaled = QPixmap();
    } else {
      QImage whole(pixels, QImage::Format_RGB32);
      QPainter g(&whole);
      g.drawImage(QPoint(0, 0), picture);
      // The picture's last column and row, stretched over what is left.
      const int w = drawn.width(), h = drawn.height();
      // The strips right of and below the picture repeat its last column and row, and the corner
      // takes its last pixel's colour.
      if (w < pixels.width()) g.drawImage(QRect(w, 0, pixels.width() - w, h), picture, QRect(w - 1, 0, 1, h));
      if (h < pixels.height()) g.drawImage(QRect(0, h, w, pixels.height() - h), picture, QRect(0, h - 1, w, 1));
      if (w < pixels.width() && h < pixels.height())
        g.fillRect(QRect(w, h, pixels.width() - w, pixels.height() - h), picture.pixelColor(w - 1, h - 1));
      g.end();
      m_Scaled = QPixmap::fromImage(whole);
    }
    // Tells Qt the pixmap is already in device pixels, so it is drawn at logical size without
    // scaling again.
    m_Scaled.setDevicePixelRatio(ratio);
  }
  return m_Scaled;
}

void Office1024Window::Event_Paint(QPainter& g) {
  // The status labels are refreshed on every paint as well as on Refresh.
  UpdateStatusDisplay();
  const QSize size = m_Surface->size();
  const QPixmap& picture = ScaledOffice(size, m_Surface->devicePixelRatioF());
  if (picture.isNull()) g.fillRect(QRect(QPoint(0, 0), size), QColor(0xEE, 0xE6, 0xD6));
  else g.drawPixmap(QPoint(0, 0), picture);
}

// ---- hot spots -----------------------------------------------------------------

void Office1024Window::RunCentred(QWidget* window) const {
  // The window is centred over the office first, then shown modally.
  platform::CentreOverOffice(window);
  platform::runModal(window);
}

void Office1024Window::HotSpot_Open(HotSpotClass& spot) {
  const SpotTable& row = spotRow(spot.objectName());
  // Only the market analyst's caption depends on a preference: it is set only while
  // Preferences::SpeechOn is on.
  const bool captioned = qstrcmp(row.name, "MarketAnalystHotSpot") != 0 || Preferences::SpeechOn;
  if (captioned) spot.SetMouseOverText(QString::fromUtf8(row.caption));
  // The order of these calls fixes the indices: advice at 0, then the picture after it.
  if (row.params == Params::AdviceAndPicture) spot.AddParameter(*row.advice);
  // The picture is loaded once, at the meeting window's portrait size, and reused on every click.
  if (row.params != Params::None)
    spot.AddParameter(QVariant::fromValue(Resources::PictureAt(row.picture, StaffDialogWindow::PortraitSize())));
}

// The spot's caption appears in the caption label. If no open-hand cursor is available, the arrow
// is used instead.
void Office1024Window::HotSpot_MouseEnter(HotSpotClass& spot) {
  MouseOverStaticText()->setText(spot.GetMouseOverText());
  const std::shared_ptr<QCursor> hand = Resources::OpenHand();
  if (hand) spot.setCursor(*hand);
  else spot.setCursor(Qt::ArrowCursor);
}

void Office1024Window::HotSpot_MouseExit(HotSpotClass& spot) {
  MouseOverStaticText()->setText(QString());
  spot.setCursor(Qt::ArrowCursor);
}

// The press itself does nothing; the work happens on release, in the spot's MouseUp handler.
bool Office1024Window::HotSpot_MouseDown(HotSpotClass&, int, int) { return true; }

// A meeting is placed over the office before it is given what to show.
void Office1024Window::OpenMeeting(HotSpotClass& spot, qint64 kind) {
  // The meeting window is a single shared instance, centred over the office before it is given
  // what to show.
  StaffDialogWindow* meeting = StaffDialogWindow::instance();
  platform::CentreOverOffice(meeting);
  const QString text = Globals::GetStaffDialog(kind);
  // The text comes from Globals::GetStaffDialog by kind, and the portrait from index 0.
  meeting->LoadParameters(text, spot.GetParameter(0).value<QImage>(), kind);
  platform::runModal(meeting);
}

void Office1024Window::OpenAdviser(HotSpotClass& spot, qint64 kind) {
  StaffDialogWindow* meeting = StaffDialogWindow::instance();
  platform::CentreOverOffice(meeting);
  // Advisers carry their own text at index 0 and the picture at index 1, as HotSpot_Open stored
  // them.
  meeting->LoadParameters(spot.GetParameter(0).toString(), spot.GetParameter(1).value<QImage>(), kind);
  platform::runModal(meeting);
}

void Office1024Window::SecretaryHotSpot_MouseUp(HotSpotClass& spot) {
  SecretaryDialogWindow* secretary = SecretaryDialogWindow::instance();
  // When CanMeet says no, the click does nothing and the secretary window is not shown.
  if (!secretary->CanMeet()) return;
  platform::CentreOverOffice(secretary);
  secretary->LoadParameters(spot.GetParameter(0).value<QImage>());
  platform::runModal(secretary);
}

// Kinds 0 to 2 go to the staff meetings and 3 to 5 to the advisers. Each number picks the text and
// mode in the meeting window.
void Office1024Window::PersonnelManagerHotSpot_MouseUp(HotSpotClass& spot) { OpenMeeting(spot, 0); }
void Office1024Window::ProductionManagerHotSpot_MouseUp(HotSpotClass& spot) { OpenMeeting(spot, 1); }
void Office1024Window::AccountantHotSpot_MouseUp(HotSpotClass& spot) { OpenMeeting(spot, 2); }
void Office1024Window::EmploymentHotSpot_MouseUp(HotSpotClass& spot) { OpenAdviser(spot, 3); }
void Office1024Window::BankHotSpot_MouseUp(HotSpotClass& spot) { OpenAdviser(spot, 4); }
void Office1024Window::MarketAnalystHotSpot_MouseUp(HotSpotClass& spot) { OpenAdviser(spot, 5); }

void Office1024Window::SalesMeetingHotSpot_MouseUp(HotSpotClass&) {
  // Once the game is finished, the sales meeting stays closed and a message says so.
  if (GameState::GameDone) {
    platform::prompts().ok(QStringLiteral("The game has finished. Load a saved game or select NEW."));
    return;
  }
  RunCentred(SalesMeetingWindow::instance());
}

// The factory floor is handled in ProductionOrder, which gets the whole office.
void Office1024Window::ProductionHotSpot_MouseUp(HotSpotClass&) { ProductionOrder::hotSpotMouseUp(*this); }

void Office1024Window::MarketAnalysisHotSpot_MouseUp(HotSpotClass&) { RunCentred(MarketingWindow::instance()); }

void Office1024Window::FileHotSpot_MouseUp(HotSpotClass&) { RunCentred(FileWindow::instance()); }

void Office1024Window::NewspaperHotSpot_MouseUp(HotSpotClass&) {
  NewsWindow* window = NewsWindow::instance();
  platform::CentreOverOffice(window);
  // A paper still open behind the office comes to the front again.
  window->show();
  window->raise();
  window->activateWindow();
}

void Office1024Window::LaptopHotSpot_MouseUp(HotSpotClass&) { RunCentred(HomeWindow::instance()); }

void Office1024Window::StaffDBHotSpot_MouseUp(HotSpotClass&) { RunCentred(StaffDBWnd::instance()); }

// ---- order field ------------------------------------------------------------------

void Office1024Window::ProductionOrderEditField_Open(MaskedField& field) {
  Refresh();
  // The mask has nine '#' positions. Appended keys are checked against it, so a tenth character
  // never fits.
  field.setMask(QStringLiteral("#########"));
}

bool Office1024Window::ProductionOrderEditField_keyDown(MaskedField&, const QString& key) {
  if (key.isEmpty()) return false;
  // Only the key's first UTF-16 unit goes to ProductionOrder::keyDown, and its answer decides for
  // control keys.
  return ProductionOrder::keyDown(*this, key.at(0).unicode());
}

// ---- toolbar ------------------------------------------------------------------------

void Office1024Window::ToolbarBtn_Paint(Canvas& button, QPainter& g) {
  // The look is found by the button's object name.
  const ToolbarButton& look = toolbarRow(button.objectName());
  // Globals::mdown is one flag shared by all four buttons. Entering any button sets it and leaving
  // any button clears it, and the paint picks the hover image from it.
  const QImage picture = Globals::mdown ? look.hover() : look.normal();
  if (picture.isNull()) return;
  g.setRenderHint(QPainter::SmoothPixmapTransform);
  // The image is stretched to the button's current size, with smoothing, because the resizer can
  // change that size.
  g.drawImage(QRect(0, 0, button.width(), button.height()), picture, picture.rect());
}

void Office1024Window::ToolbarBtn_MouseEnter(Canvas& button) {
  Globals::mdown = true;
  button.Invalidate();
}

void Office1024Window::ToolbarBtn_MouseExit(Canvas& button) {
  Globals::mdown = false;
  button.Refresh();
}

// Each toolbar press runs its action and returns false.
bool Office1024Window::NewBtn_MouseDown(Canvas&, int, int) {
  GameState::ExecuteNewGame();
  return false;
}

bool Office1024Window::OpenBtn_MouseDown(Canvas&, int, int) {
  GameState::ExecuteOpenGame();
  return false;
}

bool Office1024Window::SaveBtn_MouseDown(Canvas&, int, int) {
  GameState::ExecuteSaveGame();
  return false;
}

bool Office1024Window::LogBtn_MouseDown(Canvas&, int, int) {
  ToggleBusinessLog();
  return false;
}
