#pragma once
// What the two personnel pages share, the hiring page ("Hire") and the wage
// page ("Wages"): a heading and instructions beside a grey form panel with
// the staff total, one entry field and one annual-wage label for each of the
// three grades, the new weekly wage bill behind the currency symbol, the
// staff production potential, Submit and Reset, and the "Employee Page" link
// back to the personnel hub. Each page gives its controls as one table in
// creation order and adds its own handlers.

#include <array>
#include <span>

#include "browser/frame/BrowserPage.h"
#include "model/rules/Staff.h"

class StaffPage : public BrowserPage {
  Q_OBJECT

 public:
  // The controls the page's code reaches; the captions need none.
  enum class Slot {
    None,
    Heading,
    Instructions,
    Panel,
    CurrentStaff,
    ApprenticeEntry,
    ProductionLineEntry,
    ManagerEntry,
    NewWageCosts,
    NewCapability,
    ApprenticeWage,
    ProductionLineWage,
    ManagerWage,
    Submit,
    Reset,
    Symbol,
    EmployeeLink,
  };
  enum class Kind { Label, Entry, Figure, Panel, Button, Link };

  // One control of the page's table.
  struct Control {
    const char* name;
    Kind kind;
    platform::Place at;
    const char* text;
    TextLook look;
    Qt::Edges anchors;
    Slot slot;
    int maxLength = 0;  // of an entry field; 0 for no limit
  };

  QLabel* StaticText3() const { return m_StaticText3; }
  QLabel* StaticText11() const { return m_StaticText11; }
  PageRectangle* Rectangle5() const { return m_Rectangle5; }
  QLineEdit* CurrentStaffEditField() const { return m_CurrentStaffEditField; }
  QLineEdit* ApprenticeEditField() const { return m_Entry[0]; }
  QLineEdit* ProductionLineEditField() const { return m_Entry[1]; }
  QLineEdit* ManagerEditField() const { return m_Entry[2]; }
  QLineEdit* NewWageCostsEditField() const { return m_NewWageCostsEditField; }
  QLineEdit* NewStaffCapabilityEditField() const { return m_NewStaffCapabilityEditField; }
  QLabel* ApprenticeLabel() const { return m_WageLabel[0]; }
  QLabel* ManagerLabel() const { return m_WageLabel[2]; }
  QPushButton* SubmitBevelButton() const { return m_SubmitBevelButton; }
  QPushButton* ResetBevelButton() const { return m_ResetBevelButton; }
  LinkClass* LinkClass2() const { return m_LinkClass2; }
  HomeLinkClass* LinkClass1() const { return HomeLink(); }

  // A grade's entry field and its annual-wage label.
  QLineEdit* EntryField(Rules::Grade grade) const;
  QLabel* WageLabel(Rules::Grade grade) const;

  // "Employee Page": shows the personnel hub, then closes this page.
  void LinkClass2_MouseUp(int x, int y);
  // "Submit" and "Reset": the page's own.
  virtual void SubmitBevelButton_Action() = 0;
  virtual void ResetBevelButton_Action() = 0;

  // The staff total, each grade's annual wage and the staff capability, from
  // the game state. Under a currency the game does not know the wage labels
  // keep their texts.
  void UpdateDisplay();

 protected:
  // Makes the page's controls in the table's order after the frame's, with
  // their texts, and then binds the handlers: so making the page runs none.
  StaffPage(BrowserPageKind kind, std::span<const Control> controls);

  // What a change of a grade's entry does: the page's TextChange handlers.
  virtual void EntryChange(Rules::Grade grade) = 0;

  // Writes "0" into each grade's entry field in turn (each write that
  // changes a text runs that field's handler).
  void ZeroEntries();
  // The label in front of the new wage bill: the symbol of the currency in
  // force, none for a code the game does not know.
  void ShowCurrencySymbol();
  // Shows a grade's annual wage in its label, the whole text (the label
  // widens, or its font shrinks, for a long currency symbol).
  void ShowWage(Rules::Grade grade, const QString& text);
  // A grade's entry field, focused, holding "0" all selected.
  void FocusFirstEntry();

  QLabel* SymbolLabel() const { return m_Symbol; }

 private:
  QLabel* m_StaticText3 = nullptr;
  QLabel* m_StaticText11 = nullptr;
  PageRectangle* m_Rectangle5 = nullptr;
  QLineEdit* m_CurrentStaffEditField = nullptr;
  std::array<QLineEdit*, 3> m_Entry{};
  QLineEdit* m_NewWageCostsEditField = nullptr;
  QLineEdit* m_NewStaffCapabilityEditField = nullptr;
  std::array<QLabel*, 3> m_WageLabel{};
  QPushButton* m_SubmitBevelButton = nullptr;
  QPushButton* m_ResetBevelButton = nullptr;
  QLabel* m_Symbol = nullptr;
  LinkClass* m_LinkClass2 = nullptr;
};
