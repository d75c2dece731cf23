/*
 * Builds the modal scenario window: a Continue button and two bold text blocks laid over a painted
 * picture of the company building. The constructor sets the window's frame first, then creates the
 * controls, each at a fixed rectangle. On the first show, Showing centres the window over its
 * parent, and Event_Open then places it over the office and plays a chime. The window deletes
 * itself when closed, and Continue simply closes it.
 */
#include "shell/ScenarioWnd.h"

#include <array>

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "model/Resources.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "platform/widgets/FormKit.h"
#include "platform/widgets/WindowKit.h"

namespace {

using platform::Place;
using platform::place;

constexpr Place kButton{491, 390, 80, 22};
constexpr Place kText1{54, 19, 491, 164};
constexpr Place kText2{194, 186, 247, 201};

}  // namespace

QString ScenarioWnd::ScenarioText() {
  // The lines are joined with newlines, so each empty string gives a blank line between
  // paragraphs; the last line is eleven spaces, kept word for word.
  return QStringList{
      QStringLiteral("You have been hired as the Manager of a new computer manufacturing company on a 1 year "
                     "performance contract. You are competing against 5 other companies for the top position and "
                     "the largest market share."),
      QString(),
      QStringLiteral("The challenge before you is to make as much profit as you can in the year so that your "
                     "employment contract will be renewed."),
      QString(),
      QStringLiteral("As the Manager your responsibilities will include:"),
      QString(),
      QString(11, QLatin1Char(' '))}
      .join(QLatin1Char('\n'));
}

QString ScenarioWnd::DutiesText() {
  // The duties go in their own label under the scenario text; the indented starred lines fall
  // under "Seeking advice from".
  return QStringList{QStringLiteral("- Computer Production     "),
                     QStringLiteral("- Hiring Staff "),
                     QStringLiteral("- Product Advertising   "),
                     QStringLiteral("- Purchasing Parts"),
                     QStringLiteral("- Setting a Market Price"),
                     QStringLiteral("- Interpreting Accounts"),
                     QStringLiteral("- Monitoring Staff Morale"),
                     QStringLiteral("- Seeking advice from "),
                     QStringLiteral("      * The Bank"),
                     QStringLiteral("      * The Employment Agency"),
                     QStringLiteral("      * Market Analysts")}
      .join(QLatin1Char('\n'));
}

ScenarioWnd::ScenarioWnd(QWidget* parent) : OneWindow(parent) {
  // Each close deletes the window, and the one-window accessor then makes a new one on its next
  // use.
  setAttribute(Qt::WA_DeleteOnClose);
  Layout();
  CreateControls();
}

void ScenarioWnd::Layout() {
  setWindowTitle(QStringLiteral("Scenario"));
  platform::SetTitleBar(this, Qt::Dialog, platform::TitleBar::CloseMinMax);
  setModal(true);
  resize(599, 432);
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  setSizeGripEnabled(false);
}

void ScenarioWnd::CreateControls() {
  // The button takes no keyboard focus and is not an auto-default, so focus never rests on it and
  // it never becomes the default through focus.
  m_BevelButton1 = place(new QPushButton(QStringLiteral("Continue"), this), "BevelButton1", kButton);
  QFont arial(platform::FontFamily(QStringLiteral("Arial")));
  arial.setPixelSize(12);
  m_BevelButton1->setFont(arial);
  m_BevelButton1->setFocusPolicy(Qt::NoFocus);
  m_BevelButton1->setAutoDefault(false);
  platform::setColour(m_BevelButton1, QPalette::ButtonText, QColor(0x00, 0x23, 0x8C));
  // The action runs inside platform::guard, so an exception thrown from it does not pass out
  // through the Qt signal.
  connect(m_BevelButton1, &QPushButton::clicked, this, [this] { platform::guard([this] { BevelButton1_Action(); }); });

  m_StaticText1 = place(platform::textBlock(this, ScenarioText()), "StaticText1", kText1);
  // Both texts start from the window's own font, so only the size and the weight change.
  QFont big = font();
  big.setPixelSize(14);
  big.setBold(true);
  m_StaticText1->setFont(big);
  platform::setColour(m_StaticText1, QPalette::WindowText, QColor(0x00, 0x23, 0x8C));

  m_StaticText2 = place(platform::textBlock(this, DutiesText()), "StaticText2", kText2);
  QFont bold = font();
  bold.setBold(true);
  m_StaticText2->setFont(bold);
  platform::setColour(m_StaticText2, QPalette::WindowText, QColor(0x00, 0x23, 0x82));
}

void ScenarioWnd::Showing(bool first) {
  // Only the first show places the window and plays the chime; later shows leave it where it
  // stands.
  if (!first) return;
  // The desktop's placement over the office, then Event_Open's left edge.
  platform::CentreOverParent(this);
  Event_Open();
}

void ScenarioWnd::Event_Open() {
  platform::CentreOverOffice(this);
  // The chime is played only when it could be loaded.
  if (const auto sound = Resources::Complete()) sound->Play();
}

// With WA_DeleteOnClose set, closing also deletes the window.
void ScenarioWnd::BevelButton1_Action() { close(); }

void ScenarioWnd::paintEvent(QPaintEvent*) {
  // Painting is guarded as well. When the building image fails to load, the background stays
  // unpainted. Otherwise the image is drawn at its own size from the top-left corner, and the
  // controls show over it.
  platform::guard([this] {
    const QImage building = Resources::CompBuilding();
    QPainter painter(this);
    if (!building.isNull()) painter.drawImage(QPoint(0, 0), building);
  });
}
