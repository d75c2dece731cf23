// marlet-bench: how quick and how lean the game is, measured side by side
// with plain Qt doing the same, on this machine.
//
//   marlet-bench [RUNS]
//   marlet-bench --window NAME [TIMES [ours|plain]]
//
// Each timed figure is the median of RUNS runs (at least 15; 15 by default)
// and is printed as one line with its ratio to the baseline and the goal; the
// last line names the figure that comes closest to (or furthest past) its
// goal. Each window's baseline is plain Qt with the same controls at the same
// places over the same picture at the same size, timed in the same run and
// the same way; what a window draws at its first paint (the market graph),
// its baseline draws too, with plain QPainter calls. Start-up and memory are measured in fresh child processes of
// this same program; the rest in this process. Without a display the
// children and the windows run on Qt's offscreen platform. The exit status is
// 0 when every figure meets its goal, 1 otherwise.

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QImageReader>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QHeaderView>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

#include "advisers/FileWindow.h"
#include "advisers/GraphClass.h"
#include "advisers/MarketingWindow.h"
#include "advisers/StaffDialogWindow.h"
#include "browser/accounts/AccountingWindow.h"
#include "browser/accounts/SalesWindow.h"
#include "browser/frame/BankingWindow.h"
#include "browser/frame/HomeWindow.h"
#include "browser/frame/PersonnelWindow.h"
#include "browser/loans/LoanApplicationWindow.h"
#include "browser/loans/LoanRepaymentWindow.h"
#include "browser/purchasing/AdvertisingWindow.h"
#include "browser/purchasing/PurchasingWindow.h"
#include "browser/staff/NewHireWindow.h"
#include "browser/staff/WageWindow.h"
#include "endgame/TopTenNameWnd.h"
#include "endgame/TopTenWindow.h"
#include "model/GameFiles.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/OfficeServices.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "model/Services.h"
#include "model/rules/Production.h"
#include "model/rules/Sales.h"
#include "office/HotSpotClass.h"
#include "office/MaskedField.h"
#include "office/Office1024Window.h"
#include "office/ProductionOrder.h"
#include "platform/Prompts.h"
#include "platform/widgets/ModalRunner.h"
#include "records/EventLogWindow.h"
#include "records/NewsWindow.h"
#include "records/WorksheetWnd.h"
#include "scenes/ProductionWindow.h"
#include "scenes/RandomEventWindow.h"
#include "scenes/SalesCentreWindow.h"
#include "scenes/SalesMeetingWindow.h"
#include "scenes/SceneServices.h"
#include "secretary/SecretaryDialogWindow.h"
#include "settings/AboutWindow.h"
#include "settings/PreferenceWindow.h"
#include "shell/App.h"
#include "shell/ScenarioWnd.h"
#include "staffdb/StaffDBWnd.h"

namespace {

// ------------------------------------------------------------ helpers

double median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// Resident memory of this process in KiB, after handing freed memory back.
qint64 residentKiB() {
  malloc_trim(0);
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
  return 0;
}

// Reports to the parent and ends the child at once.
[[noreturn]] void report(const QString& line) {
  std::fputs((line + u'\n').toUtf8().constData(), stdout);
  std::fflush(stdout);
  std::_Exit(0);
}

// Calls back on the first paint of a window.
class PaintWatch final : public QObject {
 public:
  explicit PaintWatch(std::function<bool(QObject*)> match) : m_Match(std::move(match)) {}
  bool painted = false;
  std::function<void()> onPaint;

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (!painted && event->type() == QEvent::Paint && m_Match(target)) {
      painted = true;
      if (onPaint) onPaint();
    }
    return false;
  }

 private:
  std::function<bool(QObject*)> m_Match;
};

bool isOffice(QObject* o) {
  auto* w = qobject_cast<QWidget*>(o);
  return w && qobject_cast<Office1024Window*>(w->window());
}

// The office's picture decoded at size, the plain way.
QPixmap officePictureAt(QSize size) {
  for (const char* name : {"Office2048.jpg", "Office1024.jpg"}) {
    QImageReader reader(Resources::Path(QString::fromLatin1(name)));
    reader.setScaledSize(size);
    const QImage picture = reader.read();
    if (!picture.isNull()) return QPixmap::fromImage(picture);
  }
  QPixmap plain(size);
  plain.fill(QColor(0xD9, 0xE8, 0xEE));
  return plain;
}

// Plain Qt doing what the office does at start-up: a main window with the
// same menus and the office's picture drawn at the window's size.
QMainWindow* emptyMainWindow(QSize size) {
  auto* window = new QMainWindow();
  for (const char* title : {"File", "Edit", "Game", "Worksheets", "Help"}) {
    QMenu* menu = window->menuBar()->addMenu(QString::fromLatin1(title));
    for (int i = 0; i < 11; ++i) menu->addAction(QStringLiteral("Command %1").arg(i + 1));
  }
  auto* label = new QLabel(window);
  window->setCentralWidget(label);
  window->resize(size);
  label->setPixmap(officePictureAt(QSize(size.width(), size.height() - window->menuBar()->sizeHint().height())));
  return window;
}

// Boxes are answered at once with their default button.
class QuietPrompts final : public platform::Prompts {
 public:
  platform::Choice show(const platform::Message& m) override {
    return m.cancelCaption.isEmpty() ? platform::Choice::Action : platform::Choice::Cancel;
  }
  QString openFile(const QString&, const QString&, const QString&, const QString&) override { return {}; }
  QString saveFile(const QString&, const QString&, const QString&, const QString&) override { return {}; }
  QString chooseFolder(const QString&, const QString&) override { return {}; }
};

// Shows each modal window, plays the player's part in it and closes it.
class ScriptedRunner final : public platform::ModalRunner {
 public:
  std::function<void(QWidget*)> play;
  int runModal(QWidget* window) override {
    if (!window) return 0;
    window->show();
    if (play) play(window);
    if (window->isVisible()) window->close();
    return 0;
  }
};

// ------------------------------------------------------------ the windows

template <class W>
QWidget* widget(W* w) {
  return static_cast<QWidget*>(w);
}

// A control's drawing made the plain way: where it stands, and what makes it
// in the plain copy.
struct PlainDrawing {
  QRect place;
  std::function<void(QWidget* plain)> make;
};

// Every window the player can open, opened as the game opens it, not yet shown.
struct WindowRow {
  const char* name;
  std::function<QWidget*()> open;
  // The pictures the window makes as it opens beyond its look (a scene's
  // floor), made the plain way in its plain copy; none when empty.
  std::function<void(QWidget* plain, const QImage& look)> pictures = {};
  // What the window draws at its first paint beyond its look (the market
  // graph): given the window, shown, it hides the control that draws, so
  // that the look is taken without it, and gives what draws the same lines
  // in the plain copy with plain QPainter calls; none when empty.
  std::function<PlainDrawing(QWidget* ours)> drawing = {};
};

// A scene's floor: the top 400 rows of its look, copied into a picture of
// the given format and shown over the look.
std::function<void(QWidget*, const QImage&)> floorPicture(QImage::Format format) {
  return [format](QWidget* plain, const QImage& look) {
    QImage floor(look.width(), 400, format);
    {
      QPainter p(&floor);
      p.drawImage(QPoint(0, 0), look);
    }
    auto* shown = new QLabel(plain);
    shown->setGeometry(0, 0, floor.width(), floor.height());
    shown->setPixmap(QPixmap::fromImage(floor));
  };
}

// The market graph the plain way: a white ground, the grey grid, the red
// curve through the page's points, the black cursor and frame, drawn with
// QPainter's plain calls from lines worked out before it is made.
class PlainGraph final : public QWidget {
 public:
  PlainGraph(QWidget* parent, QVector<QLineF> grid, QVector<QLineF> curve, std::optional<QLineF> cursor)
      : QWidget(parent), m_Grid(std::move(grid)), m_Curve(std::move(curve)), m_Cursor(cursor) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(0xE1, 0xE1, 0xE1));
    p.drawLines(m_Grid);
    p.setPen(QPen(QColor(0xDD, 0x00, 0x00), 2));
    p.drawLines(m_Curve);
    if (m_Cursor) {
      p.setPen(QPen(Qt::black, 2));
      p.drawLine(*m_Cursor);
    }
    p.setPen(Qt::black);
    p.drawRect(0, 0, width() - 1, height() - 1);
  }

 private:
  QVector<QLineF> m_Grid, m_Curve;
  std::optional<QLineF> m_Cursor;
};

// The market window's graph: 20 weeks across and 100,000 up, inside a margin
// of 10, with a grid of 20 by 10. Its points and cursor are read from the
// graph; the graph is hidden.
PlainDrawing marketGraph(QWidget* ours) {
  auto* graph = ours->findChild<GraphClass*>(QStringLiteral("MarketTrendGraph"));
  if (!graph) return {};
  graph->hide();
  const QRect place = graph->geometry();
  const double w = place.width(), h = place.height(), inset = 5;
  const double xScale = (w - 10) / 20, yScale = h / 100000;
  QVector<QLineF> grid, curve;
  for (int i = 1; i < 10; ++i) {
    const double y = (h - inset) - i * (h - 10) / 10;
    grid << QLineF(inset, y, w - inset, y);
  }
  for (int j = 1; j < 20; ++j) {
    const double x = inset + j * (w - 10) / 20;
    grid << QLineF(x, h - inset, x, inset);
  }
  std::vector<QPointF> points;
  for (qint64 i = 0; i <= graph->GetPointCount(); ++i)
    if (const GraphPointClass* point = graph->GetPoint(i)) points.emplace_back(point->X * xScale + inset, h - point->Y * yScale);
  for (std::size_t i = 1; i < points.size(); ++i) curve << QLineF(points[i - 1], points[i]);
  std::optional<QLineF> cursor;
  const qint64 at = graph->GetVerticalCursor();
  if (at >= 0 && std::size_t(at) < points.size()) {
    const double x = std::trunc(points[std::size_t(at)].x());
    cursor = QLineF(x, 10, x, h - 10);
  }
  return {place, [place, grid, curve, cursor](QWidget* plain) {
            (new PlainGraph(plain, grid, curve, cursor))->setGeometry(place);
          }};
}

const std::vector<WindowRow>& windowRows() {
  static const std::vector<WindowRow> rows = {
      {"the scenario", [] { return widget(ScenarioWnd::instance()); }},
      {"the sales meeting", [] { return widget(SalesMeetingWindow::instance()); }},
      {"the production scene",
       [] {
         GameState::InitPartsInventory(20);
         ProductionWindow* p = ProductionWindow::instance();
         p->StartProduction(20);
         return widget(p);
       },
       floorPicture(QImage::Format_RGB16)},
      {"the sales scene",
       [] {
         GameState::CurrentStock = 100;
         GameState::CurrentPriceFactor = 0.6;
         return widget(SalesCentreWindow::instance());
       },
       floorPicture(QImage::Format_RGB32)},
      {"a random event",
       [] {
         RandomEventWindow* event = RandomEventWindow::instance();
         event->Update(1);
         return widget(event);
       }},
      {"a staff meeting",
       [] {
         // The office holds the portrait from its start, as the meeting's hot spot's parameter.
         static const QImage portrait = Resources::PictureAt("Man 1 Pict.jpg", StaffDialogWindow::PortraitSize());
         StaffDialogWindow* m = StaffDialogWindow::instance();
         m->LoadParameters(Globals::GetStaffDialog(0), portrait, 0);
         return widget(m);
       }},
      {"the secretary",
       [] {
         SecretaryDialogWindow* s = SecretaryDialogWindow::instance();
         s->LoadParameters(Resources::Girl1Pict());
         return widget(s);
       }},
      {"the market analysis", [] { return widget(MarketingWindow::instance()); }, {}, marketGraph},
      {"the parts file", [] { return widget(FileWindow::instance()); }},
      {"the newspaper", [] { return widget(NewsWindow::instance()); }},
      {"the business log", [] { return widget(EventLogWindow::instance()); }},
      {"a worksheet",
       [] {
         Globals::worksheet = 1;
         return widget(WorksheetWnd::instance());
       }},
      {"the top ten", [] { return widget(TopTenWindow::instance()); }},
      {"the top-ten entry", [] { return widget(TopTenNameWnd::instance()); }},
      {"the staff database", [] { return widget(StaffDBWnd::instance()); }},
      {"the preferences", [] { return widget(PreferenceWindow::instance()); }},
      {"the about box", [] { return widget(AboutWindow::instance(nullptr)); }},
      {"the home page", [] { return widget(HomeWindow::instance()); }},
      {"the bank page", [] { return widget(BankingWindow::instance()); }},
      {"the personnel page", [] { return widget(PersonnelWindow::instance()); }},
      {"the purchasing page", [] { return widget(PurchasingWindow::instance()); }},
      {"the advertising page", [] { return widget(AdvertisingWindow::instance()); }},
      {"the hiring page", [] { return widget(NewHireWindow::instance()); }},
      {"the wages page", [] { return widget(WageWindow::instance()); }},
      {"the loan application page", [] { return widget(LoanApplicationWindow::instance()); }},
      {"the loan repayment page", [] { return widget(LoanRepaymentWindow::instance()); }},
      {"the accounts page", [] { return widget(AccountingWindow::instance()); }},
      {"the sales history page", [] { return widget(SalesWindow::instance()); }},
  };
  return rows;
}

// Ends a window the bench opened, without the steps its closing takes in the
// game (the sales scene's close ends the week), and lets it go.
void dispose(QWidget* w) {
  delete w;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// Lets the work already asked for (the office's repaint after a change to the
// company, a closed window's deletion) happen before a clock starts, so it
// is not counted against the window timed next.
void settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// What a window shows, taken once it has painted: its size, its look, and
// its controls as plain Qt would make them, each with its text, font and
// the settings that change how much it draws (scroll bars, cells, wrapping).
struct PlainCopy {
  QSize size;
  QString title;
  Qt::WindowFlags flags;
  Qt::WindowModality modality = Qt::NonModal;
  QImage look;
  PlainDrawing drawing;  // what draws beyond the look (WindowRow::drawing)
  struct Control {
    enum Kind { Widget, Label, Button, Check, Radio, Line, Combo, Spin, PlainText, RichText, Table, ScrollBar, Slider, Tabs } kind;
    QRect place;
    QFont font;
    QString text;
    int items = 0;
    int columns = 0;
    QStringList cells;
    Qt::Alignment align;
    bool wrap = false;
    QImage picture;
    Qt::Orientation orientation = Qt::Horizontal;
    Qt::ScrollBarPolicy across = Qt::ScrollBarAsNeeded, down = Qt::ScrollBarAsNeeded;
    bool headers = true;
    int tabs = -1, page = -1;  // on a tab page: the tab widget's index among the controls, and the page
    QStringList pages;          // a tab widget's tab texts
    bool focus = false;         // it has the window's focus
    bool chosen = false;        // a button that is the default, a field with its text selected
  };
  std::vector<Control> controls;
};

// A widget that is a part of another control (a combo box's field, a
// scroll area's viewport and bars, a tab bar) is made by that control.
bool partOfAControl(const QWidget* w, const QWidget* window) {
  for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
    if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
        qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QTabBar*>(p))
      return true;
  if (auto* bar = qobject_cast<const QScrollBar*>(w))  // a scroll area's own bar lives in its container
    for (const QWidget* p = bar->parentWidget(); p && p != window; p = p->parentWidget())
      if (qobject_cast<const QAbstractScrollArea*>(p)) return true;
  return qobject_cast<const QTabBar*>(w) != nullptr;
}

// The tab page that w is on, if any.
QWidget* tabPageOf(const QWidget* w, const QWidget* window) {
  for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
    QWidget* stack = p->parentWidget();
    if (stack && qobject_cast<QStackedWidget*>(stack) && qobject_cast<QTabWidget*>(stack->parentWidget())) return p;
  }
  return nullptr;
}

// A tab widget's stack and pages are made by it.
bool partOfTabs(const QWidget* w) {
  if (qobject_cast<const QStackedWidget*>(w) && qobject_cast<const QTabWidget*>(w->parentWidget())) return true;
  const QWidget* stack = w->parentWidget();
  return stack && qobject_cast<const QStackedWidget*>(stack) && qobject_cast<const QTabWidget*>(stack->parentWidget());
}

PlainCopy plainCopyOf(QWidget* window, const WindowRow& row) {
  // What the window draws itself is hidden first: the look is taken without it.
  PlainDrawing drawing = row.drawing ? row.drawing(window) : PlainDrawing{};
  PlainCopy copy{window->size(), window->windowTitle(), window->windowFlags(), window->windowModality(),
                 window->grab().toImage(), std::move(drawing), {}};
  using C = PlainCopy::Control;
  std::map<const QTabWidget*, int> tabIndex;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->isWindow() || partOfAControl(w, window) || partOfTabs(w)) continue;
    QWidget* page = tabPageOf(w, window);
    if (!w->isVisibleTo(page ? page : window)) continue;
    C c;
    c.kind = C::Widget;
    c.place = QRect(w->mapTo(page ? page : window, QPoint(0, 0)), w->size());
    if (page) {
      auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
      const auto found = tabIndex.find(tabs);
      if (found == tabIndex.end()) continue;  // the tab widget comes before its pages' controls
      c.tabs = found->second;
      c.page = tabs->indexOf(page);
    }
    c.font = w->font();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
      c.across = area->horizontalScrollBarPolicy();
      c.down = area->verticalScrollBarPolicy();
    }
    c.focus = w == window->focusWidget();
    if (auto* b = qobject_cast<QCheckBox*>(w)) c.kind = C::Check, c.text = b->text();
    else if (auto* r = qobject_cast<QRadioButton*>(w)) c.kind = C::Radio, c.text = r->text();
    else if (auto* p = qobject_cast<QAbstractButton*>(w)) {
      c.kind = C::Button, c.text = p->text();
      if (auto* push = qobject_cast<QPushButton*>(p)) c.chosen = push->isDefault();
    } else if (auto* l = qobject_cast<QLineEdit*>(w))
      c.kind = C::Line, c.text = l->text(), c.chosen = l->hasSelectedText();
    else if (auto* box = qobject_cast<QComboBox*>(w)) c.kind = C::Combo, c.items = box->count();
    else if (qobject_cast<QAbstractSpinBox*>(w)) c.kind = C::Spin;
    else if (auto* t = qobject_cast<QPlainTextEdit*>(w))
      c.kind = C::PlainText, c.text = t->toPlainText(), c.wrap = t->lineWrapMode() != QPlainTextEdit::NoWrap;
    else if (auto* t = qobject_cast<QTextEdit*>(w))
      c.kind = C::RichText, c.text = t->toHtml(), c.wrap = t->lineWrapMode() != QTextEdit::NoWrap;
    else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
      c.kind = C::Table;
      if (const QAbstractItemModel* m = v->model()) {
        c.items = m->rowCount();
        c.columns = m->columnCount();
        for (int row = 0; row < c.items; ++row)
          for (int col = 0; col < c.columns; ++col) c.cells << m->index(row, col).data().toString();
      }
      auto* table = qobject_cast<QTableView*>(v);
      c.headers = table && table->horizontalHeader()->isVisible();
    } else if (auto* bar = qobject_cast<QScrollBar*>(w))
      c.kind = C::ScrollBar, c.orientation = bar->orientation(), c.items = bar->maximum();
    else if (auto* slider = qobject_cast<QAbstractSlider*>(w)) c.kind = C::Slider, c.orientation = slider->orientation();
    else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
      c.kind = C::Tabs, c.items = tabs->count();
      for (int i = 0; i < tabs->count(); ++i) c.pages << tabs->tabText(i);
      tabIndex[tabs] = int(copy.controls.size());
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      c.kind = C::Label, c.text = label->text(), c.align = label->alignment(), c.wrap = label->wordWrap();
      const QPixmap shown = label->pixmap();
      if (!shown.isNull()) c.picture = shown.toImage();
    }
    copy.controls.push_back(c);
  }
  return copy;
}

// The baseline: the copy built the plainest way, its look as its picture.
QWidget* makePlain(const PlainCopy& copy, const WindowRow& row) {
  auto* dialog = new QDialog();
  dialog->setWindowTitle(copy.title);
  dialog->setWindowFlags(copy.flags);
  dialog->setWindowModality(copy.modality);
  dialog->setFixedSize(copy.size);
  auto* picture = new QLabel(dialog);
  picture->setGeometry(QRect(QPoint(0, 0), copy.size));
  picture->setPixmap(QPixmap::fromImage(copy.look));
  if (row.pictures) row.pictures(dialog, copy.look);
  if (copy.drawing.make) copy.drawing.make(dialog);
  using C = PlainCopy::Control;
  std::vector<QTabWidget*> made(copy.controls.size(), nullptr);
  for (std::size_t i = 0; i < copy.controls.size(); ++i) {
    const C& c = copy.controls[i];
    QWidget* d = dialog;
    if (c.tabs >= 0 && std::size_t(c.tabs) < made.size() && made[std::size_t(c.tabs)])
      if (QWidget* page = made[std::size_t(c.tabs)]->widget(c.page)) d = page;
    QWidget* w = nullptr;
    switch (c.kind) {
      case C::Widget: w = new QWidget(d); break;
      case C::Label: {
        auto* label = new QLabel(c.text, d);
        label->setAlignment(c.align);
        label->setWordWrap(c.wrap);
        if (!c.picture.isNull()) label->setPixmap(QPixmap::fromImage(c.picture));
        w = label;
        break;
      }
      case C::Button: {
        auto* button = new QPushButton(c.text, d);
        button->setDefault(c.chosen);
        w = button;
        break;
      }
      case C::Check: w = new QCheckBox(c.text, d); break;
      case C::Radio: w = new QRadioButton(c.text, d); break;
      case C::Line: {
        auto* line = new QLineEdit(c.text, d);
        if (c.chosen) line->selectAll();
        w = line;
        break;
      }
      case C::Combo: {
        auto* box = new QComboBox(d);
        for (int i = 0; i < c.items; ++i) box->addItem(QStringLiteral("Item %1").arg(i + 1));
        w = box;
        break;
      }
      case C::Spin: w = new QSpinBox(d); break;
      case C::PlainText: {
        auto* text = new QPlainTextEdit(c.text, d);
        text->setLineWrapMode(c.wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        text->setHorizontalScrollBarPolicy(c.across);
        text->setVerticalScrollBarPolicy(c.down);
        w = text;
        break;
      }
      case C::RichText: {
        auto* text = new QTextEdit(d);
        text->setHtml(c.text);
        text->setLineWrapMode(c.wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
        text->setHorizontalScrollBarPolicy(c.across);
        text->setVerticalScrollBarPolicy(c.down);
        w = text;
        break;
      }
      case C::Table: {
        auto* table = new QTableWidget(c.items, c.columns, d);
        for (int i = 0; i < c.cells.size(); ++i)
          table->setItem(i / std::max(c.columns, 1), i % std::max(c.columns, 1), new QTableWidgetItem(c.cells[i]));
        table->horizontalHeader()->setVisible(c.headers);
        table->verticalHeader()->setVisible(c.headers);
        table->setHorizontalScrollBarPolicy(c.across);
        table->setVerticalScrollBarPolicy(c.down);
        w = table;
        break;
      }
      case C::ScrollBar: {
        auto* bar = new QScrollBar(c.orientation, d);
        bar->setMaximum(c.items);
        w = bar;
        break;
      }
      case C::Slider: w = new QSlider(c.orientation, d); break;
      case C::Tabs: {
        auto* tabs = new QTabWidget(d);
        for (const QString& page : c.pages) tabs->addTab(new QWidget(), page);
        made[i] = tabs;
        w = tabs;
        break;
      }
    }
    w->setFont(c.font);
    w->setGeometry(c.place);
    if (c.focus) w->setFocus();
  }
  return dialog;
}

// ------------------------------------------------------------ children

// The real start-up, until the office first paints.
int childOffice(int argc, char** argv) {
  App app(argc, argv);
  PaintWatch watch(isOffice);
  watch.onPaint = [] {
    const QWidget* office = dynamic_cast<QWidget*>(&Globals::GetOfficeWindow());
    report(QStringLiteral("%1 %2").arg(office ? office->width() : 1024).arg(office ? office->height() : 768));
  };
  app.installEventFilter(&watch);
  app.Start({QCoreApplication::applicationFilePath()});
  return App::exec();
}

// The empty window of the office's size, until it first paints; then its memory.
int childEmpty(int argc, char** argv, QSize size, bool memory) {
  QApplication app(argc, argv);
  QMainWindow* window = emptyMainWindow(size);
  PaintWatch watch([window](QObject* o) { return o == window; });
  watch.onPaint = [memory] {
    if (!memory) report(QStringLiteral("painted"));
    QTimer::singleShot(0, [] { report(QString::number(residentKiB())); });
  };
  app.installEventFilter(&watch);
  window->show();
  return app.exec();
}

// Plays one week through the windows: an order of 20, a price a quarter
// above the parts cost, both scenes counted out, any event continued.
void playWeek(Office1024Window& office) {
  GameState::InitPartsInventory(20);
  GameState::CalculateProductionPotential();
  office.ProductionOrderEditField()->setText(QStringLiteral("20"));
  ProductionOrder::keyDown(office, ProductionOrder::kReturnKey);
  office.SalesMeetingHotSpot_MouseUp(*office.SalesMeetingHotSpot());
}

void playerPart(QWidget* w) {
  if (auto* production = qobject_cast<ProductionWindow*>(w)) {
    while (production->AnimationTimer()->isActive()) production->AnimationTimer_Action();
    production->ContinueBtn()->click();
  } else if (auto* meeting = qobject_cast<SalesMeetingWindow*>(w)) {
    meeting->UnitPriceEditField()->setText(QString::number(qint64(GameState::CalculatePartsCost() * 1.25)));
    meeting->ContinueBtn()->click();
  } else if (auto* sales = qobject_cast<SalesCentreWindow*>(w)) {
    while (sales->AnimationTimer()->isActive()) sales->AnimationTimer_Action();
    sales->ContinueBtn()->click();
  } else if (auto* button = w->findChild<QPushButton*>(QStringLiteral("ContinuePushButton"))) {
    button->click();
  }
}

// The real start-up, then a whole year; every window is opened once in the
// first week. The memory after week 1 and week 52.
int childYear(int argc, char** argv) {
  App app(argc, argv);
  QuietPrompts prompts;
  platform::setPrompts(&prompts);
  ScriptedRunner runner;
  runner.play = playerPart;
  platform::setModalRunner(&runner);
  app.Start({QCoreApplication::applicationFilePath()});
  QTimer::singleShot(0, [] {
    auto* office = dynamic_cast<Office1024Window*>(&Globals::GetOfficeWindow());
    if (!office) report(QStringLiteral("0 0"));
    Preferences::ProductionSpeed = 60000;  // the weeks are counted out here, not on timers
    qint64 afterFirst = 0;
    for (int week = 0; week < 52 && !GameState::GameDone; ++week) {
      if (week == 0) {
        for (const WindowRow& row : windowRows()) {
          QWidget* w = row.open();
          w->show();
          QCoreApplication::processEvents();
          dispose(w);
        }
        GameState::CurrentStock = 0;
      }
      playWeek(*office);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
      if (week == 0) afterFirst = residentKiB();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    report(QStringLiteral("%1 %2 %3").arg(afterFirst).arg(residentKiB()).arg(GameState::CurrentWeek));
  });
  return App::exec();
}

// What the model asks of the windows, asked of none.
class NoOffice final : public OfficeServices {
 public:
  void Show() override {}
  void Refresh() override {}
  QString Title() const override { return {}; }
  void SetTitle(const QString&) override {}
  qint64 Left() const override { return 0; }
  qint64 Width() const override { return 1024; }
  void RefreshNewBtn() override {}
};
class NoEndOfGame final : public EndOfGameServices {
 public:
  void PrintReport() override {}
  void AskTopTenName() override {}
};

// A whole year through the model alone: each week an order of 20 is built,
// sold at a quarter over the parts cost and the week closed. Prints the
// milliseconds of a week's close with its production and sales, on average
// (the last close ends the year and takes longest), and the weeks closed.
int childHeadlessYear(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  NoOffice office;
  NoEndOfGame end;
  Globals::InstallOfficeWindow([&office]() -> OfficeServices* { return &office; });
  Globals::InstallEndOfGame(&end);
  Globals::kPricePoint = 1000;
  GameState::GameStateDefaults();
  GameState::RandomEvents.fill(-1);
  Preferences::CompanyName = QStringLiteral("Bench Computers");
  std::vector<double> weeks;
  for (int week = 0; week < 52 && !GameState::GameDone; ++week) {
    QElapsedTimer clock;
    clock.start();
    GameState::InitPartsInventory(20);
    GameState::CalculateProductionPotential();
    GameState::CalculateStaffCapability();
    GameState::CurrentEfficiency = Rules::StaffEfficiency(GameState::CurrentStaffCapability, 20);
    const Rules::ProductionRun run = Rules::RunOutcome(20, GameState::CurrentEfficiency, GameState::CurrentMorale);
    Rules::RecordRun(run);
    Rules::AddToStock(run.passed);
    Rules::UseParts(20);
    const double cost = GameState::CalculatePartsCost();
    GameState::CurrentUnitPrice = qint64(cost * 1.25);
    GameState::CurrentPriceFactor = Rules::PriceFactor(cost, GameState::CurrentUnitPrice);
    Rules::SellTheWeek();
    GameState::WeekUpdate();
    weeks.push_back(double(clock.nsecsElapsed()) / 1e6);
  }
  Globals::InstallEndOfGame(nullptr);
  double total = 0;
  for (double ms : weeks) total += ms;
  report(QStringLiteral("%1 %2").arg(weeks.empty() ? 0.0 : total / double(weeks.size()), 0, 'f', 6).arg(GameState::CurrentWeek));
}

// ------------------------------------------------------------ the parent

struct Figure {
  QString name;
  double value = 0, baseline = 0;
  QString unit;
  double ratio = 0, goal = 0;
};

class Bench {
 public:
  explicit Bench(int runs) : m_Runs(runs) {
    m_Env = QProcessEnvironment::systemEnvironment();
    if (m_Home.isValid()) {
      const QString h = m_Home.path();
      for (const char* sub : {"share", "config", "Documents", "runtime"}) QDir(h).mkpath(QLatin1String(sub));
      QFile::setPermissions(h + QStringLiteral("/runtime"),
                            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
      m_Env.insert(QStringLiteral("HOME"), h);
      m_Env.insert(QStringLiteral("XDG_DATA_HOME"), h + QStringLiteral("/share"));
      m_Env.insert(QStringLiteral("XDG_CONFIG_HOME"), h + QStringLiteral("/config"));
      m_Env.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), h + QStringLiteral("/Documents"));
      m_Env.insert(QStringLiteral("XDG_RUNTIME_DIR"), h + QStringLiteral("/runtime"));
    }
  }

  // Runs a child; its one line of output and the milliseconds until it came.
  std::optional<std::pair<QString, double>> child(const QStringList& args) {
    QProcess p;
    p.setProcessEnvironment(m_Env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    p.start(QCoreApplication::applicationFilePath(), args);
    QByteArray out;
    while (!out.contains('\n')) {
      if (!p.waitForReadyRead(60000)) break;
      out += p.readAllStandardOutput();
    }
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    p.waitForFinished(10000);
    if (p.state() != QProcess::NotRunning) p.kill(), p.waitForFinished(1000);
    if (!out.contains('\n')) return std::nullopt;
    return std::make_pair(QString::fromUtf8(out.left(out.indexOf('\n'))), ms);
  }

  void startUp() {
    std::vector<double> office, empty;
    QSize size(1024, 768);
    for (int i = 0; i < m_Runs; ++i) {
      if (auto r = child({QStringLiteral("--child"), QStringLiteral("office")})) {
        office.push_back(r->second);
        const QStringList wh = r->first.split(u' ');
        if (wh.size() == 2) size = QSize(wh[0].toInt(), wh[1].toInt());
      }
      if (auto r = child({QStringLiteral("--child"), QStringLiteral("empty"), QString::number(size.width()),
                          QString::number(size.height())}))
        empty.push_back(r->second);
    }
    m_OfficeSize = size;
    add(QStringLiteral("start-up to the office's first paint"), median(office), median(empty), QStringLiteral("ms"),
        1.2);
  }

  void memory() {
    std::vector<double> first, last, empty;
    int weeks = 0;
    for (int i = 0; i < m_Runs; ++i) {
      if (auto r = child({QStringLiteral("--child"), QStringLiteral("year")})) {
        const QStringList v = r->first.split(u' ');
        if (v.size() == 3) {
          first.push_back(v[0].toDouble());
          last.push_back(v[1].toDouble());
          weeks = v[2].toInt();
        }
      }
      if (auto r = child({QStringLiteral("--child"), QStringLiteral("empty-memory"),
                          QString::number(m_OfficeSize.width()), QString::number(m_OfficeSize.height())}))
        empty.push_back(r->first.toDouble());
    }
    if (weeks != 52) std::fprintf(stderr, "marlet-bench: the year stopped after %d weeks\n", weeks);
    add(QStringLiteral("resident memory after a whole year"), median(last) / 1024.0, median(empty) / 1024.0,
        QStringLiteral("MiB"), 1.3);
    // Growth over the year: an absolute goal, the ratio is to the 0.5 MiB allowed.
    add(QStringLiteral("memory growth from week 1 to week 52"), (median(last) - median(first)) / 1024.0, 0.5,
        QStringLiteral("MiB"), 1.0);
  }

  // The plain copy of the window of row, opened as the game opens it. Where
  // the copy draws what the window draws, it must look as the window does
  // there: the pixels that differ are told.
  static PlainCopy copyOf(const WindowRow& row) {
    QWidget* first = row.open();
    first->show();
    for (int spin = 0; spin < 1000; ++spin) QCoreApplication::processEvents();
    const QImage shown = first->grab().toImage();
    const PlainCopy copy = plainCopyOf(first, row);
    dispose(first);
    if (copy.drawing.make) {
      QWidget* plain = makePlain(copy, row);
      plain->show();
      for (int spin = 0; spin < 1000; ++spin) QCoreApplication::processEvents();
      const QImage drawn = plain->grab().toImage().convertToFormat(shown.format());
      dispose(plain);
      const QRect place = copy.drawing.place & shown.rect() & drawn.rect();
      qint64 differ = 0;
      for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x) differ += shown.pixel(x, y) != drawn.pixel(x, y);
      if (differ > 0)
        std::fprintf(stderr, "marlet-bench: the plain copy of %s differs from it in %lld pixels\n", row.name,
                     static_cast<long long>(differ));
    }
    return copy;
  }

  // Milliseconds from making a window to its first paint.
  static inline double s_MadeMs = 0;  // of the last firstPaint, the time its window took to make
  static double firstPaint(const std::function<QWidget*()>& open) {
    settle();
    QElapsedTimer clock;
    clock.start();
    QWidget* w = open();
    s_MadeMs = double(clock.nsecsElapsed()) / 1e6;
    PaintWatch watch([w](QObject* o) { return o == w; });
    qApp->installEventFilter(&watch);
    w->show();
    for (int spin = 0; spin < 100000 && !watch.painted; ++spin) QCoreApplication::processEvents();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    qApp->removeEventFilter(&watch);
    dispose(w);
    return ms;
  }

  // Each window against its plain copy, both opened to their first paint in
  // turn, so the machine's load falls on both alike.
  void windows() {
    prepareCompany();
    for (const WindowRow& row : windowRows()) {
      const PlainCopy copy = copyOf(row);
      std::vector<double> ours, plain;
      for (int i = 0; i < m_Runs; ++i) {
        ours.push_back(firstPaint(row.open));
        plain.push_back(firstPaint([&copy, &row] { return makePlain(copy, row); }));
        prepareCompany();
      }
      add(QStringLiteral("opening %1").arg(QLatin1String(row.name)), median(ours), median(plain), QStringLiteral("ms"),
          1.5);
    }
  }

  // Opens each window whose name holds name, and its plain copy, the given
  // number of times in turn, and prints the mean times, how much of ours went
  // on making the window, and the ratio: a loop to run under a profiler.
  // With "ours" or "plain" after the count, only that one is opened.
  int repeatWindows(const QString& name, int times, const QString& only) {
    prepareCompany();
    times = std::clamp(times, 1, 100000);
    for (const WindowRow& row : windowRows()) {
      if (!QString::fromLatin1(row.name).contains(name)) continue;
      const PlainCopy copy = copyOf(row);
      double ours = 0, plain = 0, made = 0;
      for (int i = 0; i < times; ++i) {
        if (only != QLatin1String("plain")) {
          ours += firstPaint(row.open);
          made += s_MadeMs;
        }
        if (only != QLatin1String("ours")) plain += firstPaint([&copy, &row] { return makePlain(copy, row); });
        prepareCompany();
      }
      std::printf("%-28s %.4f ms (made in %.4f ms) against %.4f ms, ratio %.2f\n", row.name, ours / times,
                  made / times, plain / times, plain > 0 ? ours / plain : 0.0);
      std::fflush(stdout);
    }
    return 0;
  }

  void headlessYear() {
    std::vector<double> perClose;
    for (int i = 0; i < m_Runs; ++i) {
      if (auto r = child({QStringLiteral("--child"), QStringLiteral("year-headless")})) {
        const QStringList v = r->first.split(u' ');
        if (v.size() == 2 && v[1].toInt() == 52) perClose.push_back(v[0].toDouble());
      }
    }
    // An absolute goal: the ratio is to the 1 ms allowed.
    add(QStringLiteral("a weekly close in a year played headless"), median(perClose), 1.0, QStringLiteral("ms"), 1.0);
  }

  void weeklyClose() {
    prepareCompany();
    std::vector<double> times;
    for (int i = 0; i < std::max(m_Runs, 101); ++i) {
      GameState::CurrentWeek = 10;
      GameState::GameDone = false;
      GameState::CurrentCapital = 20000;
      GameState::CurrentSales = 12000;
      QElapsedTimer clock;
      clock.start();
      GameState::WeekUpdate();
      times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    QCoreApplication::processEvents();
    // An absolute goal: the ratio is to the 1 ms allowed.
    add(QStringLiteral("one weekly close"), median(times), 1.0, QStringLiteral("ms"), 1.0);
  }

  void saveAndOpen() {
    prepareCompany();
    for (qint64 w = 0; w < 26; ++w) {
      GameState::CurrentSales = 9000 + 100 * w;
      GameState::CurrentMiscCosts = 50 * w;
      GameState::UpdateLog(QStringLiteral("Advertising Order for 2 radio, 1 newspaper and 0 TV spots were placed."));
      GameState::WeekUpdate();
    }
    QTemporaryDir dir;
    const QString game = dir.filePath(QStringLiteral("Week 26.marlet"));
    const QString bare = dir.filePath(QStringLiteral("bare.bin"));
    Globals::savefile = game;
    Globals::saveas = false;
    if (!GameState::ExecuteSaveGame()) std::fprintf(stderr, "marlet-bench: the game could not be saved\n");
    QFile saved(game);
    const QByteArray bytes = saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
    saved.close();

    std::vector<double> ours, plain;
    for (int i = 0; i < m_Runs; ++i) {
      QElapsedTimer clock;
      clock.start();
      Globals::savefile = game;
      Globals::saveas = false;
      GameState::ExecuteSaveGame();
      GameState::LoadGameFromFile(game);
      ours.push_back(double(clock.nsecsElapsed()) / 1e6);

      clock.restart();
      QSaveFile out(bare);
      if (out.open(QIODevice::WriteOnly)) {
        out.write(bytes);
        out.commit();
      }
      QFile in(bare);
      if (in.open(QIODevice::ReadOnly)) (void)in.readAll();
      plain.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    add(QStringLiteral("saving and opening a week-26 game"), median(ours), median(plain), QStringLiteral("ms"), 20.0);
  }

  int print() const {
    QTextStream out(stdout);
    const Figure* worst = nullptr;
    bool allMet = true;
    for (const Figure& f : m_Figures) {
      const bool met = f.ratio <= f.goal;
      allMet = allMet && met;
      out << QStringLiteral("%1: %2 %3 against %4 %3, ratio %5 (goal at most %6) %7\n")
                 .arg(f.name)
                 .arg(f.value, 0, 'g', 4)
                 .arg(f.unit)
                 .arg(f.baseline, 0, 'g', 4)
                 .arg(f.ratio, 0, 'f', 2)
                 .arg(f.goal, 0, 'f', 2)
                 .arg(met ? QStringLiteral("met") : QStringLiteral("MISSED"));
      if (!worst || f.ratio / f.goal > worst->ratio / worst->goal) worst = &f;
    }
    if (worst)
      out << QStringLiteral("worst ratio: %1, %2 against a goal of at most %3\n")
                 .arg(worst->name)
                 .arg(worst->ratio, 0, 'f', 2)
                 .arg(worst->goal, 0, 'f', 2);
    out.flush();
    return allMet ? 0 : 1;
  }

 private:
  void add(const QString& name, double value, double baseline, const QString& unit, double goal) {
    m_Figures.push_back({name, value, baseline, unit, baseline > 0 ? value / baseline : 0.0, goal});
  }

  // A new company in this process, with the office and the scenes' services.
  void prepareCompany() {
    if (!m_Office) {
      platform::setPrompts(&m_Prompts);
      platform::setModalRunner(&m_Runner);
      m_Office = new Office1024Window();
      Globals::InstallOfficeWindow([this]() -> OfficeServices* { return m_Office; });
      InstallSceneServices();
      m_Office->show();
      QCoreApplication::processEvents();
    }
    Globals::kPricePoint = 1000;
    GameState::GameStateDefaults();
    GameState::RandomEvents.fill(-1);
    Preferences::ProductionSpeed = 60000;
    Preferences::CompanyName = QStringLiteral("Bench Computers");
  }

  int m_Runs;
  QTemporaryDir m_Home;
  QProcessEnvironment m_Env;
  QSize m_OfficeSize{1024, 768};
  std::vector<Figure> m_Figures;
  QuietPrompts m_Prompts;
  ScriptedRunner m_Runner;
  Office1024Window* m_Office = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");

  if (argc >= 3 && QByteArray(argv[1]) == "--child") {
    const QByteArray what = argv[2];
    const QSize size(argc > 4 ? std::atoi(argv[3]) : 1024, argc > 4 ? std::atoi(argv[4]) : 768);
    int childArgc = 1;
    if (what == "office") return childOffice(childArgc, argv);
    if (what == "empty") return childEmpty(childArgc, argv, size, false);
    if (what == "empty-memory") return childEmpty(childArgc, argv, size, true);
    if (what == "year") return childYear(childArgc, argv);
    if (what == "year-headless") return childHeadlessYear(childArgc, argv);
    return 2;
  }

  if (argc >= 3 && QByteArray(argv[1]) == "--window") {
    QApplication app(argc, argv);
    Bench bench(15);
    return bench.repeatWindows(QString::fromUtf8(argv[2]), argc > 3 ? std::atoi(argv[3]) : 100,
                               argc > 4 ? QString::fromUtf8(argv[4]) : QString());
  }
  int runs = argc > 1 ? std::atoi(argv[1]) : 15;
  if (runs < 15) runs = 15;
  QApplication app(argc, argv);
  Bench bench(runs);
  bench.startUp();
  bench.windows();
  bench.weeklyClose();
  bench.headlessYear();
  bench.saveAndOpen();
  bench.memory();
  return bench.print();
}
