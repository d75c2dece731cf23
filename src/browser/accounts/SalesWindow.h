#pragma once
// "Sales/Production History": the weekly sales, passed units or failed units
// of the 20-week span that holds the week in play, as a bar graph of 21 bars
// (the span and the first week of the next). Three radio buttons choose the
// series and Half Scale halves the scale. The graph is rebuilt from the game
// state when the page opens and at every change of its buttons; the page
// changes nothing of the company.

#include <QString>

#include "browser/frame/BrowserPage.h"
#include "model/CheckedArray.h"
#include "platform/widgets/WindowKit.h"

class BarGraphClass;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;

class SalesWindow : public platform::OneWindow<SalesWindow, BrowserPage> {
  Q_OBJECT

 public:
  SalesWindow();

  QPushButton* CloseBevelButton() const { return CloseButton(); }
  HomeLinkClass* LinkClass1() const { return HomeLink(); }
  QLabel* StaticText3() const { return m_StaticText3; }
  BarGraphClass* GraphCanvas() const { return m_GraphCanvas; }
  QLabel* StartWeekStaticText() const { return m_StartWeekStaticText; }
  QLabel* EndWeekStaticText() const { return m_EndWeekStaticText; }
  QLabel* MinYStaticText() const { return m_MinYStaticText; }
  QLabel* StaticText5() const { return m_StaticText5; }
  QLabel* MaxYStaticText() const { return m_MaxYStaticText; }
  QLabel* YLabelStaticText() const { return m_YLabelStaticText; }
  // Member index (0 "Sales", 1 "Production", 2 "Failures"); each is named
  // "GraphTypeRadioButton" and carries its index in the property "Index".
  QRadioButton* GraphTypeRadioButton(qint64 index) const { return m_GraphTypeRadioButton[index]; }
  QButtonGroup* GraphTypeGroup() const { return m_GraphTypeGroup; }
  QCheckBox* HalfScaleCheckBox() const { return m_HalfScaleCheckBox; }

  // Handlers.
  // Rebuilds the graph: the labels and scale of graph type index, the series
  // of the selected button.
  void GraphTypeRadioButton_Action(qint64 index);
  void HalfScaleCheckBox_Action();

 protected:
  void Opening() override;

 private:
  // Selects a graph-type button in code, so that its Action runs; a button
  // already selected raises nothing, so the Action is called here.
  void SelectGraphType(qint64 index);

  QLabel* m_StaticText3 = nullptr;
  BarGraphClass* m_GraphCanvas = nullptr;
  QLabel* m_StartWeekStaticText = nullptr;
  QLabel* m_EndWeekStaticText = nullptr;
  QLabel* m_MinYStaticText = nullptr;
  QLabel* m_StaticText5 = nullptr;
  QLabel* m_MaxYStaticText = nullptr;
  QLabel* m_YLabelStaticText = nullptr;
  CheckedArray<QRadioButton*, 3> m_GraphTypeRadioButton;
  QButtonGroup* m_GraphTypeGroup = nullptr;
  QCheckBox* m_HalfScaleCheckBox = nullptr;
};
