#pragma once
// "Home": the start page of the office computer's browser. It names the
// company and lists the six department pages; a link opens its page over the
// office and closes the home page. The office's laptop opens it modally;
// every other page's "Home Page" link shows it. It cannot be resized.

#include "browser/frame/BrowserPage.h"
#include "platform/widgets/WindowKit.h"

class HomeWindow : public platform::OneWindow<HomeWindow, BrowserPage> {
  Q_OBJECT

 public:
  HomeWindow();

  QLabel* StaticText3() const { return m_StaticText3; }
  QLabel* StaticText4() const { return m_StaticText4; }
  LinkClass* StaticText5() const { return m_StaticText5; }
  LinkClass* StaticText6() const { return m_StaticText6; }
  LinkClass* StaticText8() const { return m_StaticText8; }
  LinkClass* StaticText9() const { return m_StaticText9; }
  LinkClass* StaticText10() const { return m_StaticText10; }
  QLabel* StaticText11() const { return m_StaticText11; }
  LinkClass* LinkClass1() const { return m_LinkClass1; }
  QPushButton* CloseBevelButton() const { return CloseButton(); }

  // The company's name as it is when the page is made.
  void StaticText4_Open();
  // The department links.
  void StaticText5_MouseUp(int x, int y);   // "Accounts"
  void StaticText6_MouseUp(int x, int y);   // "Personnel"
  void StaticText8_MouseUp(int x, int y);   // "Banking"
  void StaticText9_MouseUp(int x, int y);   // "Advertising"
  void StaticText10_MouseUp(int x, int y);  // "Sales"
  void LinkClass1_MouseUp(int x, int y);    // "Purchasing"

 private:
  QLabel* m_StaticText3 = nullptr;
  QLabel* m_StaticText4 = nullptr;
  LinkClass* m_StaticText5 = nullptr;
  LinkClass* m_StaticText6 = nullptr;
  LinkClass* m_StaticText8 = nullptr;
  LinkClass* m_StaticText9 = nullptr;
  LinkClass* m_StaticText10 = nullptr;
  QLabel* m_StaticText11 = nullptr;
  LinkClass* m_LinkClass1 = nullptr;
};
