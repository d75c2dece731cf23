#pragma once
// The shape of the two hub pages, the bank's and the personnel department's:
// a heading and two links that lead on to the department's pages, under the
// instruction the home page shows too. The pages differ only in their
// values: title, heading, and the two links' texts and targets.

#include <QString>

#include "browser/frame/BrowserPage.h"

class QLabel;

class HubPage : public BrowserPage {
  Q_OBJECT

 public:
  // The instruction under the links of the home and hub pages.
  static QString DepartmentInstruction();

  QLabel* StaticText3() const { return m_StaticText3; }
  LinkClass* StaticText5() const { return m_StaticText5; }
  LinkClass* StaticText6() const { return m_StaticText6; }
  QLabel* StaticText11() const { return m_StaticText11; }
  HomeLinkClass* HomeLinkClass1() const { return HomeLink(); }
  QPushButton* CloseBevelButton() const { return CloseButton(); }

  // The first and the second link: show the target page, then close this one.
  virtual void StaticText5_MouseUp(int x, int y) = 0;
  virtual void StaticText6_MouseUp(int x, int y) = 0;

 protected:
  struct Values {
    BrowserPageKind kind;
    const char* heading;
    const char* first;   // the first link's text
    const char* second;  // the second link's text
  };
  explicit HubPage(const Values& values);

 private:
  QLabel* m_StaticText3 = nullptr;
  LinkClass* m_StaticText5 = nullptr;
  LinkClass* m_StaticText6 = nullptr;
  QLabel* m_StaticText11 = nullptr;
};
