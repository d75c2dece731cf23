/*
 * Shows the company's business log in an editable text area under a heading that names the
 * company, with Continue, Print and Save buttons. Update fills the title and the text, and LogText
 * turns the area's text into plain "\n" lines for both Print (through PrintBusinessLog) and Save
 * (through QSaveFile). Continue, the Return, Enter and Escape keys, and the close box all clear
 * the check mark on the menu bar's GameBusinessLog item. The resize handler places each control
 * from the kControls design table.
 */
#include "records/EventLogWindow.h"

#include <array>

#include <QAction>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSaveFile>
#include <QTextDocument>

#include "model/GameFiles.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/rules/BusinessLog.h"
#include "platform/Printing.h"
#include "platform/Prompts.h"
#include "platform/widgets/FormKit.h"
#include "records/EventLogPrint.h"
#include "records/TextArea.h"
#include "shell/MenuBar1.h"

namespace {

// The size the control places in kControls are laid out for; resizeEvent measures growth from it,
// so a window 541 wide gives grownX 100.
constexpr int kDesignWidth = 441;
constexpr int kDesignHeight = 367;

// The controls at the design size, and the edges each keeps its distance to
// when the window is resized.
enum Lock { RightBottom, AllEdges };
// The name is given to the widget when it is placed and is looked up again by resizeEvent, so the
// two must match.
struct Control {
  const char* name;
  platform::Place place;
  Lock lock;
};
// The constructor takes these entries by position (0 the text area, 1 Continue, 2 Print, 3 Save),
// so their order must not change.
constexpr std::array<Control, 4> kControls{{
    {"LogEditField", {20, 14, 401, 291}, AllEdges},
    {"ContinuePushButton", {321, 327, 100, 20}, RightBottom},
    {"PrintPushButton", {226, 327, 80, 20}, RightBottom},
    {"SavePushButton", {134, 327, 80, 20}, RightBottom},
}};

// If the menu bar has no GameBusinessLog item, nothing is changed.
void clearLogMark() {
  if (QAction* mark = MenuBar1::instance()->item(QStringLiteral("GameBusinessLog"))) mark->setChecked(false);
}

}  // namespace

using platform::place;

EventLogWindow::EventLogWindow(QWidget* parent)
    : SingleWindow(parent, QStringLiteral("Business Log"), kDesignWidth, kDesignHeight, WindowShape::Window,
                   WindowPlacing::EveryShow, TitleBar::CloseMinMax) {
  // The minimum is smaller than the design size, so growth can be negative: at 400 wide, grownX is
  // -41, the text area is 360 wide and Continue moves left to 280.
  setMinimumSize(400, 300);

  m_LogEditField = place(new QPlainTextEdit(this), kControls[0].name, kControls[0].place);
  SetUpTextArea(m_LogEditField);

  m_ContinuePushButton =
      place(new QPushButton(QStringLiteral("Continue"), this), kControls[1].name, kControls[1].place);
  m_ContinuePushButton->setDefault(true);
  m_PrintPushButton = place(new QPushButton(QStringLiteral("Print"), this), kControls[2].name, kControls[2].place);
  m_SavePushButton = place(new QPushButton(QStringLiteral("Save"), this), kControls[3].name, kControls[3].place);

  DismissWith(m_ContinuePushButton);
  connect(m_PrintPushButton, &QPushButton::clicked, this,
          [this] { platform::guard([this] { PrintPushButton_Action(); }); });
  connect(m_SavePushButton, &QPushButton::clicked, this,
          [this] { platform::guard([this] { SavePushButton_Action(); }); });
}

// Each call replaces the whole text, so anything the player typed is lost.
void EventLogWindow::Update() {
  const QString heading = QStringLiteral("Business Log for ") + Preferences::CompanyName;
  setWindowTitle(heading);
  m_LogEditField->setPlainText(heading + QStringLiteral("\n\n") + GameState::EventLog);
}

QString EventLogWindow::LogText() const {
  // The raw text keeps what the player sees (a no-break space stays one);
  // only the text area's own paragraph and line separators become "\n".
  QString text = m_LogEditField->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, u'\n');
  text.replace(QChar::LineSeparator, u'\n');
  return text;
}

void EventLogWindow::ContinuePushButton_Action() {
  clearLogMark();
  close();
}

void EventLogWindow::PrintPushButton_Action() {
  // A null page means no print-out was begun, and nothing is printed.
  const std::unique_ptr<platform::PageSurface> page = platform::beginPrintOut(Globals::PageSetup);
  if (!page) return;
  PrintBusinessLog(*page, LogText());
}

void EventLogWindow::SavePushButton_Action() {
  const QString suggested = Rules::LogFileName(Preferences::CompanyName);
  const QString path = platform::prompts().saveFile(
      QStringLiteral("Save Business Log"), QStringLiteral("Save the business log  under this name:"),
      QDir(GameFiles::DocumentsFolder()).filePath(suggested), QString());
  // An empty path means no name was chosen, and nothing is written.
  if (path.isEmpty()) return;
  // A complete new file, or the old one as it was. Unbuffered, a disk that
  // fills up shows in the write itself.
  const QByteArray bytes = LogText().toUtf8();
  QSaveFile file(path);
  // The && chain stops at the first failure: a failed open skips the write, and a short write
  // skips the commit. Only a commit replaces the file at path.
  const bool saved = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() &&
                     file.commit();
  if (!saved) {
    // Discards the partly written data so the file at path keeps what it held before.
    file.cancelWriting();
    platform::prompts().ok(QStringLiteral("There were problems saving the business log."));
  }
}

// Runs on every close, including the close box, so the menu mark is cleared even when Continue was
// not pressed.
void EventLogWindow::Event_Close() { clearLogMark(); }

void EventLogWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      // Dismiss presses Continue, which clears the mark and closes the window.
      platform::guard([this] { Dismiss(); });
      return;
    default:
      // All other keys get the base window's normal handling.
      SingleWindow::keyPressEvent(event);
  }
}

void EventLogWindow::resizeEvent(QResizeEvent* event) {
  SingleWindow::resizeEvent(event);
  const int grownX = width() - kDesignWidth;
  // Growth is measured from the design size rather than from the last size, so repeated resizes
  // never drift. For example, a height of 467 gives grownY 100 and puts Continue's top at 427.
  const int grownY = height() - kDesignHeight;
  for (const Control& c : kControls) {
    auto* control = findChild<QWidget*>(QString::fromLatin1(c.name), Qt::FindDirectChildrenOnly);
    // A control that cannot be found by its name is skipped.
    if (!control) continue;
    const platform::Place& p = c.place;
    if (c.lock == AllEdges)
      control->setGeometry(p.left, p.top, p.width + grownX, p.height + grownY);
    else
      control->setGeometry(p.left + grownX, p.top + grownY, p.width, p.height);
  }
}

void EventLogWindow::closeEvent(QCloseEvent* event) {
  // Event_Close runs before the base handler processes the close.
  platform::guard([this] { Event_Close(); });
  SingleWindow::closeEvent(event);
}
