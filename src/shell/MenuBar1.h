#pragma once
// The program's one menu bar: File, Edit, Game, Worksheets and Help. It is
// built once from a single table and shared: the office window shows this
// very object, so a check mark set through one route is seen through every
// other. Every entry, menu or item, is a QAction whose objectName is the
// entry's name; code finds items by that name, never by a stored pointer.
//
// Commands are bound by item name (AddMenuHandler). Choosing an item, or
// pressing its shortcut, runs its handler inside the last-resort guard; a
// handler that answers false lets the item's standard action follow (Quit
// quits; the editing items act on the focused text field).

#include <functional>
#include <span>

#include <QMenuBar>
#include <QString>

#include "platform/widgets/WindowKit.h"

class QAction;
class QMenu;

class MenuBar1 : public platform::OneWindow<MenuBar1, QMenuBar> {
  Q_OBJECT
 public:
  enum class EntryKind { Menu, Item, Submenu, Separator };

  // One row of the menu tree. parent is "" for a menu of the bar.
  struct Entry {
    const char* parent;
    const char* name;
    const char* text;
    const char* shortcut;  // "Cmd+" form, "" for none
    EntryKind kind;
  };

  // The whole tree, menus and items, in build order (54 entries).
  static std::span<const Entry> Table();

  // The application's one menu bar is MenuBar1::instance(), created and
  // built on first use.

  // The entry of that name anywhere in the bar, submenu included; nullptr
  // when no entry has that name.
  QAction* item(const QString& itemName) const;
  // The menu of a menu entry or of the submenu item (nullptr for others).
  QMenu* menuNamed(const QString& name) const;

  // Binds a command to an item name. A handler answers true when it handled
  // the command; false lets the item's standard action follow. Bindings are
  // kept by name, so they hold for every build of the bar.
  static void AddMenuHandler(const QString& itemName, std::function<bool()> handler);
  // The standard action of an item (the program's quit, for example).
  static void SetStandardAction(const QString& itemName, std::function<void()> action);
  // Drops every binding and standard action (tests).
  static void ClearMenuHandlers();

  // Runs the command of an item as choosing it does: the handler, then the
  // standard action when the handler did not handle it. Never throws.
  static void RunCommand(const QString& itemName);

  // "Cmd+Shift+S" -> Ctrl+Shift+S.
  static QKeySequence KeyFromText(const QString& shortcut);

 protected:
  MenuBar1();

  // The five menus, each appended to the bar and filled from the table.
  void Untitled0();
  void Untitled1();
  void Untitled2();
  void Untitled3();
  void Untitled4();

 private:
  void buildMenu(const char* menuName);
  QAction* makeItem(const Entry& entry, QMenu* parent);
  void addStandardKeys(QAction* action, const Entry& entry);

  friend class platform::OneWindow<MenuBar1, QMenuBar>;  // the accessor makes it
};
