#pragma once
// The browser pages: the eleven pages of the office computer's make-believe
// web (home, bank and personnel hubs, purchasing, advertising, hiring, wages,
// two loan pages, accounts, sales history) and the frame they all wear.
//
// The frame is built here once, from the page's row of the page table
// (BrowserPage.cpp): the blue title strip, the location bar with the page's
// address, the side bar, the disabled scroll bar, the "Close" button and, on
// every page but the home page, the "Home Page" link. It also behaves the
// same on every page: the page is application-modal and resizable within
// its limits; it stands first in the middle of the screen and then, when it
// opens, over the office; moving, resizing and closing it store its geometry
// in Globals.BrowserLeft, BrowserTop, BrowserWidth and BrowserHeight; Close
// closes it; the page deletes itself once closed.
//
// A page adds only its content. The pattern:
//
//   class WageWindow : public platform::OneWindow<WageWindow, BrowserPage> {
//     Q_OBJECT
//    public:
//     WageWindow() : OneWindow(BrowserPageKind::Wages) {
//       // The page's own controls, in their order, from the page's table:
//       m_Rectangle5 = AddRectangle("Rectangle5", {..}, kPanel);
//       m_StaffEditField = AddField("StaffEditField", {..}, "0", false, {.size = 12});
//       connect(m_StaffEditField, &QLineEdit::textChanged, this,
//               [this] { platform::guard([this] { StaffEditField_TextChange(); }); });
//       Event_Open();  // last: runs the frame's opening around Opening()
//     }
//    protected:
//     void Opening() override;  // the page's own set-up, if it has any
//   };
//
//   WageWindow* page = WageWindow::instance();  // made and opened, or the open one
//   page->Show();
//
// - Every control is placed at its rectangle in the page's design size with
//   the edges it is anchored to (Qt::Edges). When the page is resized, or
//   opens at a minimum larger than its design size, a control anchored to an
//   edge keeps its distance to that edge, one anchored to two opposite edges
//   stretches, and one with no anchors keeps its place.
// - The frame's controls are made first, so a page's controls lie above
//   them; the Close button and the home link take no keyboard focus, so the
//   tab order is the address field and then the page's controls in the order
//   they were added.
// - Event_Open, called last by the page's constructor, runs the frame's
//   opening: the page stands centred over the office (its top stays), the
//   home link is given the page, the page's Opening() runs, and the page is
//   redrawn. The home page's links centre their target again before they
//   show it; other links only show it.
// - A page with more to do on Close overrides CloseBevelButton_Action (the
//   handler of the Close button, whichever name the button has).
// - Texts of the game's figures come from the model; a page's handler calls
//   the model's rule and shows the result.

#include <vector>

#include <QColor>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include "browser/frame/PageRectangle.h"
#include "platform/widgets/FormKit.h"

class HomeLinkClass;
class LinkClass;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

enum class BrowserPageKind {
  Home,
  Banking,
  Personnel,
  Purchasing,
  Advertising,
  Hire,
  Wages,
  LoanApplication,
  LoanRepayment,
  Accounting,
  Sales,
};

// A page's row of the page table: what its frame looks like.
struct PageFrame {
  BrowserPageKind kind;
  const char* title;
  QSize design;   // the size the page's tables are laid out in
  QSize minimum;  // may be larger than the design size
  QSize maximum;
  int scrollTop, scrollHeight;  // the scroll bar; a height of 0 for none
  int sideBarHeight;
  const char* closeName;  // "CloseBevelButton" or "BevelButton1"
  QPoint close;
  const char* homeName;   // "LinkClass1" or "HomeLinkClass1"; nullptr for none
  QPoint home;
};

// The row of a page; every kind has one.
const PageFrame& FrameOf(BrowserPageKind kind);

// Look of text on a page. Sizes are in pixels (the game's points); 0 keeps
// the default size of the control's kind. The family is a font name
// (platform::FontFamily); none means the system font.
struct TextLook {
  int size = 0;
  QColor colour = QColor(0x00, 0x00, 0x00);
  Qt::Alignment align = Qt::AlignLeft;
  bool bold = false;
  bool multiLine = false;
  const char* family = nullptr;
};

class BrowserPage : public QWidget {
  Q_OBJECT

 public:
  // The frame's controls.
  PageRectangle* Rectangle1() const { return m_Rectangle1; }
  QLabel* StaticText1() const { return m_StaticText1; }
  PageRectangle* Rectangle2() const { return m_Rectangle2; }
  QLabel* StaticText2() const { return m_StaticText2; }
  QLineEdit* URLEditField() const { return m_URLEditField; }
  QScrollBar* ScrollBar1() const { return m_ScrollBar1; }  // nullptr where the page has none
  PageRectangle* Rectangle4() const { return m_Rectangle4; }
  // The "Close" button, named as the page's row says.
  QPushButton* CloseButton() const { return m_CloseButton; }
  // The "Home Page" link, named as the page's row says; nullptr on the home page.
  HomeLinkClass* HomeLink() const { return m_HomeLink; }

  const PageFrame& Frame() const { return m_Frame; }

  // Shows the page and brings it to the front; returns at once.
  void Show();

  // The frame's handlers.
  void URLEditField_Open();  // the address, from the page's title
  void Event_Moved();        // stores top, then left
  void Event_Resized();      // stores width, then height
  void Event_Close();        // stores top, left, width and height
  // The Close button: closes the page.
  virtual void CloseBevelButton_Action();

  // The blue of the strips and the side bar.
  static QColor FrameBlue() { return QColor(0x16, 0x25, 0x8D); }

 protected:
  explicit BrowserPage(BrowserPageKind kind);

  // The frame's opening; the page's constructor calls it last.
  void Event_Open();
  // The page's own set-up within the opening: after the page has been placed
  // and its home link given the page, before the redraw.
  virtual void Opening() {}

  // Adds a control of the page: named, placed at its design rectangle and
  // anchored. Returns it.
  template <class W>
  W* Add(W* widget, const char* name, const platform::Place& at, Qt::Edges anchors = {}) {
    platform::place(widget, name, at);
    Anchor(widget, at, anchors);
    return widget;
  }
  // A label: plain text, not selectable, drawing no background.
  QLabel* AddLabel(const char* name, const platform::Place& at, const QString& text, const TextLook& look = {},
                   Qt::Edges anchors = {});
  // Shows a status line's text in the given colour.
  static void ShowStatus(QLabel* status, const QString& text, const QColor& colour);
  // A text field with a border, white, black text, read-only or not.
  QLineEdit* AddField(const char* name, const platform::Place& at, const QString& text, bool readOnly,
                      const TextLook& look = {}, Qt::Edges anchors = {});
  // A push button that takes no keyboard focus, caption in the system font.
  QPushButton* AddBevelButton(const char* name, const platform::Place& at, const QString& caption,
                              Qt::Edges anchors = {});
  // A link whose release the page handles (LinkClass::MouseUp).
  LinkClass* AddLink(const char* name, const platform::Place& at, const QString& text, const TextLook& look,
                     Qt::Edges anchors = {});
  PageRectangle* AddRectangle(const char* name, const platform::Place& at, const PageRectangle::Look& look,
                              Qt::Edges anchors = {});

  // Places every control from its design rectangle for the page's present size.
  void LayOut();

  // Follows a link: the target page, made and opened when it is not open,
  // comes to the front; then this page closes. With recentre, the target is
  // first placed over the office again, as the home page's links do.
  template <class Target>
  void FollowTo(bool recentre = false) {
    ShowInstead(Target::instance(), recentre);
  }

  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateFrame();
  void ShowInstead(BrowserPage* target, bool recentre);
  void Anchor(QWidget* widget, const platform::Place& at, Qt::Edges anchors);

  struct Anchored {
    QPointer<QWidget> widget;
    QRect design;
    Qt::Edges edges;
  };

  void PlaceAnchored(const Anchored& a) const;

  const PageFrame& m_Frame;
  std::vector<Anchored> m_Anchored;

  PageRectangle* m_Rectangle1 = nullptr;
  QLabel* m_StaticText1 = nullptr;
  PageRectangle* m_Rectangle2 = nullptr;
  QLabel* m_StaticText2 = nullptr;
  QLineEdit* m_URLEditField = nullptr;
  QScrollBar* m_ScrollBar1 = nullptr;
  PageRectangle* m_Rectangle4 = nullptr;
  QPushButton* m_CloseButton = nullptr;
  HomeLinkClass* m_HomeLink = nullptr;
};
