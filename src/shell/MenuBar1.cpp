/*
 * Builds the program's single menu bar from a flat table and routes every chosen item to code
 * bound by its name. Each of the five top menus is built in turn, and its items and submenu items
 * are placed by finding their parent menu by name; items get the table's key plus any desktop
 * standard key no other entry owns. Choosing an item calls RunCommand, which tries the handler
 * registered under the item's name and, when there is none or it answers false, the standard
 * action of that name. The editing items' standard actions work on the focused text field and are
 * put back whenever the handlers are cleared.
 */
#include "shell/MenuBar1.h"

#include <array>
#include <map>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextEdit>

#include "platform/Guard.h"

namespace {

using K = MenuBar1::EntryKind;

// The menu tree. Item names are the keys by which commands are bound and
// items found; texts and shortcuts are what the player sees.
constexpr std::array<MenuBar1::Entry, 54> kTable{{
    {"", "FileMenu", "File", "", K::Menu},
    {"FileMenu", "FileNew", "New...", "Cmd+N", K::Item},
    {"FileMenu", "FileOpen", "Open...", "Cmd+O", K::Item},
    {"FileMenu", "UntitledMenu9", "-", "", K::Separator},
    {"FileMenu", "FileSave", "Save", "Cmd+S", K::Item},
    {"FileMenu", "FileSaveAs", "Save As...", "Cmd+Shift+S", K::Item},
    {"FileMenu", "UntitledMenu8", "-", "", K::Separator},
    {"FileMenu", "FilePageSetup", "Page Setup...", "", K::Item},
    {"FileMenu", "UntitledMenu7", "-", "", K::Separator},
    {"FileMenu", "FileQuit", "Quit", "Cmd+Q", K::Item},

    {"", "EditMenu", "Edit", "", K::Menu},
    {"EditMenu", "EditUndo", "Undo", "Cmd+Z", K::Item},
    {"EditMenu", "UntitledMenu6", "-", "", K::Separator},
    {"EditMenu", "EditCut", "Cut", "Cmd+X", K::Item},
    {"EditMenu", "EditCopy", "Copy", "Cmd+C", K::Item},
    {"EditMenu", "EditPaste", "Paste", "Cmd+V", K::Item},
    {"EditMenu", "EditClear", "Clear", "", K::Item},
    {"EditMenu", "UntitledMenu5", "-", "", K::Separator},
    {"EditMenu", "EditPreferences", "Preferences...", "Cmd+,", K::Item},

    {"", "GameMenu", "Game", "", K::Menu},
    {"GameMenu", "GameBusinessLog", "Business Log...", "Cmd+L", K::Item},
    {"GameMenu", "UntitledMenu4", "-", "", K::Separator},
    {"GameMenu", "GameTopTenCompanies", "Top Ten Companies", "Cmd+T", K::Item},

    {"", "WorksheetsMenu", "Worksheets", "", K::Menu},
    {"WorksheetsMenu", "WorksheetsTheGame", "The Game", "", K::Submenu},
    {"WorksheetsMenu", "WorksheetsSimulations", "Simulations", "Cmd+1", K::Item},
    {"WorksheetsMenu", "WorksheetsHardware", "Hardware", "Cmd+2", K::Item},
    {"WorksheetsMenu", "WorksheetsSoftware", "Software", "Cmd+3", K::Item},
    {"WorksheetsMenu", "WorksheetsNetworks", "Networks", "Cmd+4", K::Item},
    {"WorksheetsMenu", "WorksheetsSystems", "Systems", "Cmd+5", K::Item},
    {"WorksheetsMenu", "WorksheetsDatabases", "Databases", "Cmd+6", K::Item},
    {"WorksheetsMenu", "WorksheetsSpreadsheets", "Spreadsheets", "Cmd+7", K::Item},
    {"WorksheetsMenu", "WorksheetsAdvertising", "Advertising", "Cmd+8", K::Item},
    {"WorksheetsMenu", "WorksheetsProgramming", "Programming", "Cmd+9", K::Item},
    {"WorksheetsMenu", "WorksheetsWebDesign", "Web Design", "Cmd+0", K::Item},
    {"WorksheetsMenu", "WorksheetsMarkets", "Careers", "Cmd+Shift+1", K::Item},
    {"WorksheetsTheGame", "TheGameStrategy", "Strategy", "", K::Item},
    {"WorksheetsTheGame", "TheGameMakingComputers", "Making Computers", "", K::Item},
    {"WorksheetsTheGame", "TheGameStaffServices", "Staff and Services", "", K::Item},
    {"WorksheetsTheGame", "TheGameProduction", "Production", "", K::Item},
    {"WorksheetsTheGame", "TheGameSales", "Sales", "", K::Item},
    {"WorksheetsTheGame", "TheGameAccounts", "Accounts", "", K::Item},
    {"WorksheetsTheGame", "TheGameAdvertising", "Advertising", "", K::Item},
    {"WorksheetsTheGame", "TheGameBanking", "Banking", "", K::Item},
    {"WorksheetsTheGame", "TheGameLog", "Business Log", "", K::Item},
    {"WorksheetsTheGame", "TheGameEvaluation", "Evaluation", "", K::Item},
    {"WorksheetsTheGame", "UntitledMenu15", "", "", K::Item},

    {"", "HelpMenu", "Help", "", K::Menu},
    {"HelpMenu", "HelpMarletHelp", "Marlet Help", "Cmd+?", K::Item},
    {"HelpMenu", "UntitledMenu2", "-", "", K::Separator},
    {"HelpMenu", "HelpFeedback", "Marlet Feedback", "", K::Item},
    {"HelpMenu", "HelpWebSupport", "Web Support", "", K::Item},
    {"HelpMenu", "UntitledMenu0", "-", "", K::Separator},
    {"HelpMenu", "AppleAbout", "About Marlet...", "", K::Item},
}};

// Keys the desktop knows for the same commands. They are added beside the
// table's own key where the desktop defines them (on a bare desktop Quit,
// Save As and Preferences have none, so the table's keys stay the ones that
// always work).
struct StandardKey {
  const char* name;
  QKeySequence::StandardKey key;
};
// Each name here must match an item's name in kTable, since addStandardKeys finds them by string
// comparison.
constexpr std::array<StandardKey, 11> kStandardKeys{{
    {"FileNew", QKeySequence::New},
    {"FileOpen", QKeySequence::Open},
    {"FileSave", QKeySequence::Save},
    {"FileSaveAs", QKeySequence::SaveAs},
    {"FileQuit", QKeySequence::Quit},
    {"EditUndo", QKeySequence::Undo},
    {"EditCut", QKeySequence::Cut},
    {"EditCopy", QKeySequence::Copy},
    {"EditPaste", QKeySequence::Paste},
    {"EditPreferences", QKeySequence::Preferences},
    {"HelpMarletHelp", QKeySequence::HelpContents},
}};

// One handler per item name, made on first use; assigning to a name already present replaces its
// handler.
std::map<QString, std::function<bool()>>& handlers() {
  static std::map<QString, std::function<bool()>> map;
  return map;
}

// Standard actions, keyed the same way, run when no handler claims the item.
std::map<QString, std::function<void()>>& standardActions() {
  static std::map<QString, std::function<void()>> map;
  return map;
}

// The editing items work on whatever text field has the keyboard focus.
// Their keys never reach them while such a field has the focus: the field
// claims its editing keys itself, so a key is never acted on twice.
enum class Edit { Undo, Cut, Copy, Paste, Clear };

// With no focus widget, or one of another kind, every cast fails and nothing happens.
void editFocusedField(Edit what) {
  QWidget* focus = QApplication::focusWidget();
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(focus)) {
    // A spin box edits through its own line edit.
    focus = spin->findChild<QLineEdit*>();
  }
  // Copy also works on a read-only field; the other edits need an editable one.
  if (auto* line = qobject_cast<QLineEdit*>(focus)) {
    const bool editable = !line->isReadOnly();
    switch (what) {
      case Edit::Undo: if (editable) line->undo(); break;
      case Edit::Cut: if (editable) line->cut(); break;
      case Edit::Copy: line->copy(); break;
      case Edit::Paste: if (editable) line->paste(); break;
      // QLineEdit::del removes the character after the cursor when nothing is selected, so Clear
      // requires a selection and never deletes an unselected character.
      case Edit::Clear: if (editable && line->hasSelectedText()) line->del(); break;
    }
    return;
  }
  // The cursor is taken by value, but a QTextCursor copy still edits the same document, so
  // removing its selection changes the field.
  auto clearSelection = [](QTextCursor cursor) { if (cursor.hasSelection()) cursor.removeSelectedText(); };
  if (auto* text = qobject_cast<QTextEdit*>(focus)) {
    const bool editable = !text->isReadOnly();
    switch (what) {
      case Edit::Undo: if (editable) text->undo(); break;
      case Edit::Cut: if (editable) text->cut(); break;
      case Edit::Copy: text->copy(); break;
      case Edit::Paste: if (editable) text->paste(); break;
      case Edit::Clear: if (editable) clearSelection(text->textCursor()); break;
    }
    return;
  }
  if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
    const bool editable = !plain->isReadOnly();
    switch (what) {
      case Edit::Undo: if (editable) plain->undo(); break;
      case Edit::Cut: if (editable) plain->cut(); break;
      case Edit::Copy: plain->copy(); break;
      case Edit::Paste: if (editable) plain->paste(); break;
      case Edit::Clear: if (editable) clearSelection(plain->textCursor()); break;
    }
  }
}

void installEditActions() {
  // The enum value is copied into w so each lambda captures its own Edit.
  const std::array<std::pair<const char*, Edit>, 5> edits{{
      {"EditUndo", Edit::Undo}, {"EditCut", Edit::Cut}, {"EditCopy", Edit::Copy},
      {"EditPaste", Edit::Paste}, {"EditClear", Edit::Clear}}};
  for (const auto& [name, what] : edits) {
    const Edit w = what;
    // Assignment replaces any earlier action under the name, so running this again from
    // ClearMenuHandlers installs nothing twice.
    standardActions()[QString::fromLatin1(name)] = [w] { editFocusedField(w); };
  }
}

}  // namespace

// A read-only view over the static table, which lives as long as the program.
std::span<const MenuBar1::Entry> MenuBar1::Table() { return kTable; }

MenuBar1::MenuBar1() : OneWindow(nullptr) {
  setObjectName(QStringLiteral("MenuBar1"));
  // Linux desktops with a global menu would take the bar out of the window;
  // the office keeps its own bar in place.
  setNativeMenuBar(false);
  installEditActions();
  // Built in this order, the top menus stand on the bar as File, Edit, Game, Worksheets, Help.
  Untitled0();
  Untitled1();
  Untitled2();
  Untitled3();
  Untitled4();
}

void MenuBar1::Untitled0() { buildMenu("FileMenu"); }
void MenuBar1::Untitled1() { buildMenu("EditMenu"); }
void MenuBar1::Untitled2() { buildMenu("GameMenu"); }
void MenuBar1::Untitled3() { buildMenu("WorksheetsMenu"); }
void MenuBar1::Untitled4() { buildMenu("HelpMenu"); }

// Scans the whole table once per top menu. Only the Menu entry named menuName is created and added
// to the bar; Menu entries of other menus are skipped.
void MenuBar1::buildMenu(const char* menuName) {
  for (const Entry& entry : kTable) {
    const QString name = QString::fromLatin1(entry.name);
    if (entry.kind == EntryKind::Menu) {
      if (qstrcmp(entry.name, menuName) != 0) continue;
      auto* menu = new QMenu(QString::fromLatin1(entry.text), this);
      menu->setObjectName(name);
      menu->menuAction()->setObjectName(name);
      addMenu(menu);
      continue;
    }
    // Items of this menu and of the submenus inside it; each finds its
    // parent by name at the moment it is added, so a submenu's items come
    // after the submenu itself.
    QMenu* parent = menuNamed(QString::fromLatin1(entry.parent));
    // A parent not found yet belongs to a menu built in a later pass, so its entries wait for that
    // pass.
    if (!parent) continue;
    QMenu* top = parent;
    while (auto* up = qobject_cast<QMenu*>(top->parent())) top = up;
    // Without this test, items of menus built earlier would be added again on every later pass,
    // since their parents are then found.
    if (top->objectName() != QLatin1String(menuName)) continue;
    makeItem(entry, parent);
  }
}

QAction* MenuBar1::makeItem(const Entry& entry, QMenu* parent) {
  const QString name = QString::fromLatin1(entry.name);
  QAction* action = nullptr;
  // A submenu entry gets its own QMenu, whose action stands for it in the parent; the menu and
  // that action both carry the entry's name, so menuNamed and item find them.
  if (entry.kind == EntryKind::Submenu) {
    auto* sub = new QMenu(QString::fromLatin1(entry.text), parent);
    sub->setObjectName(name);
    action = sub->menuAction();
    parent->addMenu(sub);
  } else {
    action = new QAction(parent);
    // Separators get no text, and no keys or connection below.
    if (entry.kind == EntryKind::Separator) {
      action->setSeparator(true);
    } else {
      action->setText(QString::fromUtf8(entry.text));
    }
    parent->addAction(action);
  }
  action->setObjectName(name);
  action->setVisible(true);
  // The business log's item carries the program's only check mark.
  if (name == QLatin1String("GameBusinessLog")) action->setCheckable(true);
  if (entry.kind == EntryKind::Item) {
    addStandardKeys(action, entry);
    // Application-wide context lets a key fire in whichever window of the program has the focus,
    // not only in the window that shows the bar.
    action->setShortcutContext(Qt::ApplicationShortcut);
  }
  // Submenu entries are connected too, so their names can carry a handler.
  if (entry.kind == EntryKind::Item || entry.kind == EntryKind::Submenu) {
    connect(action, &QAction::triggered, this, [action, name](bool checked) {
      // The handler, not the automatic toggle, decides the check mark.
      if (action->isCheckable()) {
        const QSignalBlocker block(action);
        action->setChecked(!checked);
      }
      RunCommand(name);
    });
  }
  return action;
}

void MenuBar1::addStandardKeys(QAction* action, const Entry& entry) {
  QList<QKeySequence> keys;
  // The table's own key comes first, when its text is not empty.
  if (*entry.shortcut) keys << KeyFromText(QString::fromLatin1(entry.shortcut));
  // Ctrl+? is typed as Ctrl+Shift+/ on most keyboards; both forms reach it.
  if (qstrcmp(entry.name, "HelpMarletHelp") == 0) keys << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Question);
  // Ctrl+Shift+1 arrives as Ctrl+! on layouts that put "!" over "1".
  if (qstrcmp(entry.name, "WorksheetsMarkets") == 0) keys << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Exclam);
  for (const StandardKey& standard : kStandardKeys) {
    if (qstrcmp(standard.name, entry.name) != 0) continue;
    // A desktop key already in the list is not added twice.
    for (const QKeySequence& key : QKeySequence::keyBindings(standard.key)) {
      if (key.isEmpty() || keys.contains(key)) continue;
      // A desktop key that another item of the table owns stays with it.
      bool taken = false;
      // Compares against every table key, the item's own included, which the list already holds.
      for (const Entry& other : kTable) {
        if (*other.shortcut && KeyFromText(QString::fromLatin1(other.shortcut)) == key) taken = true;
      }
      // Example: a desktop binding equal to Cmd+T for this item would stay with
      // GameTopTenCompanies and not be added here.
      if (!taken) keys << key;
    }
  }
  action->setShortcuts(keys);
}

// Table keys are written with Cmd; they become Ctrl before the portable parse, so "Cmd+Shift+S"
// gives the sequence Ctrl+Shift+S.
QKeySequence MenuBar1::KeyFromText(const QString& shortcut) {
  QString text = shortcut;
  text.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"));
  return QKeySequence::fromString(text, QKeySequence::PortableText);
}

QAction* MenuBar1::item(const QString& itemName) const {
  // findChild with an empty name matches any action, so an empty name answers nullptr instead. A
  // menu's own action carries the menu's name and is found as an item too.
  if (itemName.isEmpty()) return nullptr;
  return findChild<QAction*>(itemName, Qt::FindChildrenRecursively);
}

QMenu* MenuBar1::menuNamed(const QString& name) const {
  // The same empty-name guard as item, here for menus.
  if (name.isEmpty()) return nullptr;
  return findChild<QMenu*>(name, Qt::FindChildrenRecursively);
}

void MenuBar1::AddMenuHandler(const QString& itemName, std::function<bool()> handler) {
  // A later call for the same name replaces the earlier handler.
  handlers()[itemName] = std::move(handler);
}

void MenuBar1::SetStandardAction(const QString& itemName, std::function<void()> action) {
  standardActions()[itemName] = std::move(action);
}

void MenuBar1::ClearMenuHandlers() {
  handlers().clear();
  standardActions().clear();
  // The editing items' actions are put back so Undo through Clear keep working; every other
  // standard action, Quit's among them, is gone until set again.
  installEditActions();
}

void MenuBar1::RunCommand(const QString& itemName) {
  platform::guard([&] {
    // Both lookups run inside platform::guard, so a failure in a handler or action is caught there
    // and does not leave the triggered slot.
    bool handled = false;
    const auto h = handlers().find(itemName);
    if (h != handlers().end() && h->second) {
      const std::function<bool()> handler = h->second;  // a handler may rebind
      handled = handler();
    }
    // A missing handler, an empty one or one answering false lets the standard action of the same
    // name run; with neither, choosing the item does nothing.
    if (handled) return;
    const auto s = standardActions().find(itemName);
    if (s != standardActions().end() && s->second) {
      // Copied before the call for the same reason as the handler.
      const std::function<void()> action = s->second;
      action();
    }
  });
}
