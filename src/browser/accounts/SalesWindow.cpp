/*
 * Builds the sales/production history page: a bar graph canvas with week and scale labels, three
 * graph-type radio buttons in one button group, and a half-scale check box. Every redraw goes
 * through GraphTypeRadioButton_Action. It takes the labels and maximum from the kTypes row of its
 * index, reads the half-scale box, and fills the canvas with the history values of the checked
 * button's series. Opening and the check box both go through SelectGraphType, which either lets
 * the group's idToggled signal run the Action or calls it directly.
 */
#include "browser/accounts/SalesWindow.h"

#include <array>
#include <stdexcept>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "browser/accounts/BarGraphClass.h"
#include "model/GameState.h"
#include "model/rules/SalesHistory.h"
#include "platform/Guard.h"
#include "platform/Numbers.h"

namespace {

// The graph types, by the index of their button: the caption, the label
// beside the graph, and the label at its top with the maximum, at full and
// at half scale.
struct GraphType {
  const char* caption;
  int left, width;  // of the button
  const char* yLabel;
  const char* fullLabel;
  qint64 fullMax;
  const char* halfLabel;
  qint64 halfMax;
};
// Row i is button i. The constructor places each button at its row's left and width, and
// GraphTypeRadioButton_Action pairs rows 1 and 2 with the Passed and Failed series.
constexpr std::array<GraphType, 3> kTypes{{
    {"Sales", 259, 57, "Sales", "100k", 100000, "50k", 50000},
    {"Production", 328, 95, "Units", "100", 100, "50", 50},
    {"Failures", 434, 88, "Units", "100", 100, "50", 50},
}};

// Throws std::out_of_range for an index that is no graph type.
const GraphType& typeOf(qint64 index) {
  // Both ends are checked before the cast to size_t, so a negative index throws instead of turning
  // into a huge unsigned index.
  if (index < 0 || index >= static_cast<qint64>(kTypes.size())) throw std::out_of_range("no such graph type");
  return kTypes[static_cast<std::size_t>(index)];
}

const QColor kBars(0x00, 0x00, 0x66);

constexpr Qt::Edges kLB = Qt::LeftEdge | Qt::BottomEdge;

}  // namespace

SalesWindow::SalesWindow() : OneWindow(BrowserPageKind::Sales) {
  m_StaticText3 = AddLabel("StaticText3", {109, 63, 350, 24}, QStringLiteral("Sales / Production History"),
                           {.size = 16, .colour = QColor(0xC6, 0x00, 0x00), .align = Qt::AlignHCenter},
                           Qt::TopEdge);
  // Anchored to all four edges, the canvas stretches both ways as the page grows, while the labels
  // around it follow only the edges they are anchored to.
  m_GraphCanvas = Add(new BarGraphClass(this), "GraphCanvas", {89, 96, 435, 250},
                      Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
  m_GraphCanvas->setFocusPolicy(Qt::NoFocus);
  m_StartWeekStaticText = AddLabel("StartWeekStaticText", {87, 349, 30, 20}, QStringLiteral("0"), {}, kLB);
  m_EndWeekStaticText = AddLabel("EndWeekStaticText", {487, 349, 37, 20}, QStringLiteral("0"),
                                 {.align = Qt::AlignRight}, Qt::RightEdge | Qt::BottomEdge);
  m_MinYStaticText = AddLabel("MinYStaticText", {71, 332, 10, 20}, QStringLiteral("0"), {.align = Qt::AlignHCenter},
                              kLB);
  m_StaticText5 = AddLabel("StaticText5", {255, 349, 100, 20}, QStringLiteral("Weeks"), {.align = Qt::AlignHCenter},
                           Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
  m_MaxYStaticText = AddLabel("MaxYStaticText", {32, 87, 50, 20}, QStringLiteral("0"), {.align = Qt::AlignRight},
                              Qt::LeftEdge | Qt::TopEdge);
  m_YLabelStaticText = AddLabel("YLabelStaticText", {32, 180, 50, 86}, QStringLiteral("Label:"),
                                {.align = Qt::AlignRight, .multiLine = true},
                                Qt::LeftEdge | Qt::TopEdge | Qt::BottomEdge);
  m_GraphTypeGroup = new QButtonGroup(this);
  // The loop runs over the three array slots, and typeOf throws if kTypes has fewer rows than
  // there are buttons.
  for (qint64 i = 0; i < m_GraphTypeRadioButton.size(); ++i) {
    const GraphType& type = typeOf(i);
    auto* button = Add(new QRadioButton(QString::fromLatin1(type.caption), this), "GraphTypeRadioButton",
                       {type.left, 381, type.width, 20}, kLB);
    // The group id equals the index: idToggled passes it straight to the Action, and
    // HalfScaleCheckBox_Action reads it back through checkedId.
    button->setProperty("Index", int(i));
    m_GraphTypeGroup->addButton(button, int(i));
    m_GraphTypeRadioButton[i] = button;
  }
  // This is checked before any connect, so it runs no Action; the first graph is drawn by Opening,
  // through Event_Open.
  m_GraphTypeRadioButton[0]->setChecked(true);
  m_HalfScaleCheckBox = Add(new QCheckBox(QStringLiteral("Half Scale"), this), "HalfScaleCheckBox",
                            {140, 381, 100, 20}, kLB);

  // Bound once the layout's selection is made, so that making the page runs no handler.
  connect(m_GraphTypeGroup, &QButtonGroup::idToggled, this, [this](int id, bool selected) {
    // idToggled fires for the button losing the check as well as the one gaining it; only the
    // gaining one redraws, so a switch draws once.
    if (selected) platform::guard([this, id] { GraphTypeRadioButton_Action(id); });
  });
  connect(m_HalfScaleCheckBox, &QCheckBox::toggled, this,
          [this] { platform::guard([this] { HalfScaleCheckBox_Action(); }); });
  // It comes last so that every control exists when Opening runs the first redraw.
  Event_Open();
}

// Button 0 is already checked by the constructor, so SelectGraphType calls the Action directly and
// the Sales graph is drawn.
void SalesWindow::Opening() { SelectGraphType(0); }

void SalesWindow::SelectGraphType(qint64 index) {
  QRadioButton* button = m_GraphTypeRadioButton[index];
  // setChecked(true) on a checked button emits no toggle, so without this direct call a redraw at
  // the same type would never happen.
  if (button->isChecked())
    GraphTypeRadioButton_Action(index);
  else
    button->setChecked(true);  // the group runs the Action
}

void SalesWindow::GraphTypeRadioButton_Action(qint64 index) {
  const GraphType& type = typeOf(index);
  // Reset clears the previous graph before the new points are added; the colour and the frame
  // settings below are applied again after it.
  m_GraphCanvas->Reset();
  m_GraphCanvas->SetGraphColor(kBars);
  const bool half = m_HalfScaleCheckBox->isChecked();
  m_YLabelStaticText->setText(QString::fromLatin1(type.yLabel));
  // Example: Sales with Half Scale checked shows "50k" and sets the maximum to 50000, while
  // Production unchecked shows "100" with maximum 100.
  m_MaxYStaticText->setText(QString::fromLatin1(half ? type.halfLabel : type.fullLabel));
  m_GraphCanvas->SetMax(half ? type.halfMax : type.fullMax);

  const qint64 start = Rules::HistorySpanStart(GameState::CurrentWeek);
  // addClamped keeps the sum from overflowing: the end label shows start + kHistorySpan and the
  // start label start + 1.
  m_EndWeekStaticText->setText(platform::integerText(platform::addClamped(start, Rules::kHistorySpan)));
  m_StartWeekStaticText->setText(platform::integerText(platform::addClamped(start, 1)));
  // The series follows which button is checked rather than index; when neither button 0 nor button
  // 1 is checked, the series is Failed.
  const Rules::HistorySeries series = m_GraphTypeRadioButton[0]->isChecked()   ? Rules::HistorySeries::Sales
                                      : m_GraphTypeRadioButton[1]->isChecked() ? Rules::HistorySeries::Passed
                                                                               : Rules::HistorySeries::Failed;
  // Each value becomes one bar, in the order HistoryValues returns them.
  for (const double value : Rules::HistoryValues(series, start)) m_GraphCanvas->AddPoint(value);

  m_GraphCanvas->SetMargin(5);
  m_GraphCanvas->SetDrawFrame(true);
  m_GraphCanvas->SetGrid(21, 10);
  // update() schedules one repaint after the points, margin, frame and grid are all set.
  m_GraphCanvas->update();
}

void SalesWindow::HalfScaleCheckBox_Action() {
  // The graph shown again at the other scale; its Action redraws the canvas.
  if (const int checked = m_GraphTypeGroup->checkedId(); checked >= 0) SelectGraphType(checked);
}
