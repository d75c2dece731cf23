#include "scenes/RandomEventWindow.h"

#include <array>
#include <cmath>

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "platform/Guard.h"
#include "platform/Numbers.h"
#include "platform/Speech.h"
#include "platform/widgets/FormKit.h"
#include "platform/widgets/ModalRunner.h"
#include "shell/WindowPlacement.h"

QPointer<RandomEventWindow> RandomEventWindow::s_instance;

namespace {

constexpr int kWidth = 395;
constexpr int kHeight = 165;

enum class Effect { DoubleInterestRate, OtherCosts, Sales };
enum class Condition { None, LowEfficiency, LowMorale };

struct Event {
  const char* leadIn;
  const char* amountText;  // "" for no symbol and no amount
  Effect effect;
  qint64 amount;
  Condition condition;
};

// The ten events. The amount is the same whole number in every currency;
// only the symbol in the text follows the player's currency.
const std::array<Event, 10> kEvents{{
    {"Bank interest has doubled due to poor bank management. You would change banks if you could but they are "
     "the only bank that will lend a new business money.",
     "", Effect::DoubleInterestRate, 0, Condition::None},
    {"Council has applied an Environmental Levy to all industries in the area. Your one off cost is ", "1000.",
     Effect::OtherCosts, 1000, Condition::None},
    {"You have underestimated your packaging costs. Pay an additional ", "750.", Effect::OtherCosts, 750,
     Condition::None},
    {"A clever advertising campaign yields a bonus contract. You receive an additional ", "3000.", Effect::Sales,
     3000, Condition::None},
    {"Due to poor Occupational Health and Safety conditions the staff have had a series of accidents. Your one "
     "off workers compensation bill is ",
     "1500.", Effect::OtherCosts, 1500, Condition::None},
    {"You have insufficient staff for shipping a large order. Your temporary staff bill is ", "750.",
     Effect::OtherCosts, 750, Condition::LowEfficiency},
    {"A rival company has production problems. You receive additional sales this week and profit ", "500.",
     Effect::Sales, 500, Condition::None},
    {"Your staff go on strike for higher wages. You loose ", "3000 in lost production.", Effect::OtherCosts, 3000,
     Condition::LowMorale},
    {"Your machinery requires unexpected maintenance. Pay an additional ", "1200.", Effect::OtherCosts, 1200,
     Condition::None},
    {"A Government contract allows you to make additional profit of ", "7000.", Effect::Sales, 7000,
     Condition::None},
}};

const Event* findEvent(qint64 n) {
  if (n < 0 || n >= qint64(kEvents.size())) return nullptr;
  return &kEvents[std::size_t(n)];
}

bool takesPlace(const Event& e) {
  switch (e.condition) {
    case Condition::LowEfficiency: return GameState::CurrentEfficiency < 0.5;
    case Condition::LowMorale: return GameState::CurrentMorale <= 0.5;
    case Condition::None: break;
  }
  return true;
}

// The speaker icon: reads the description aloud when clicked.
class SpeakerCanvas final : public QWidget {
 public:
  SpeakerCanvas(RandomEventWindow* owner, QWidget* parent) : QWidget(parent), owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    platform::guard([this] {
      QPainter g(this);
      owner_->Canvas1_Paint(g);
    });
  }
  void mousePressEvent(QMouseEvent* event) override {
    platform::guard([&] { owner_->Canvas1_MouseDown(event->position().toPoint().x(), event->position().toPoint().y()); });
  }

 private:
  RandomEventWindow* owner_;
};

using platform::place;

}  // namespace

RandomEventWindow* RandomEventWindow::instance() {
  if (s_instance.isNull() || s_instance->m_closed) s_instance = new RandomEventWindow();
  return s_instance.data();
}

RandomEventWindow::RandomEventWindow(QWidget* parent) : QDialog(parent) {
  Layout();
  CreateControls();
  Canvas1_Open();
  platform::guard([this] { Event_Open(); });
}

void RandomEventWindow::Layout() {
  platform::makeFixedModal(this, QString(), kWidth, kHeight);
}

void RandomEventWindow::CreateControls() {
  m_ContinuePushButton =
      place(new QPushButton(QStringLiteral("Continue"), this), "ContinuePushButton", {285, 125, 90, 20});
  m_ContinuePushButton->setDefault(true);
  m_ContinuePushButton->setAutoDefault(true);

  m_EventDescriptionStaticText =
      place(platform::textBlock(this, QString()), "EventDescriptionStaticText", {20, 14, 355, 99});
  platform::setColour(m_EventDescriptionStaticText, QPalette::WindowText, QColor(0x00, 0x00, 0x00));

  m_Canvas1 = place(new SpeakerCanvas(this, this), "Canvas1", {20, 120, 30, 30});
  m_Canvas1->setFocusPolicy(Qt::NoFocus);
  m_Canvas1->setCursor(Qt::PointingHandCursor);
  m_Canvas1->setToolTip(QStringLiteral("Read aloud"));

  m_ContinuePushButton->setFocus();
  connect(m_ContinuePushButton, &QPushButton::clicked, this,
          [this] { platform::guard([this] { ContinuePushButton_Action(); }); });
}

QString RandomEventWindow::Description(qint64 n) {
  const Event* e = findEvent(n);
  if (!e) return QString();
  QString text = QString::fromUtf8(e->leadIn);
  if (*e->amountText) text += Globals::CurrencySymbol() + QString::fromUtf8(e->amountText);
  return text;
}

bool RandomEventWindow::Update(qint64 n) {
  const Event* e = findEvent(n);
  if (!e || !takesPlace(*e)) return false;
  m_EventDescriptionStaticText->setText(Description(n));
  switch (e->effect) {
    case Effect::DoubleInterestRate:
      // The weekly interest charge follows the new rate only when the loan
      // pages next work it out.
      GameState::LoanInterestRate = GameState::LoanInterestRate * 2.0;
      break;
    case Effect::OtherCosts:
      GameState::CurrentMiscCosts = platform::addClamped(GameState::CurrentMiscCosts, e->amount);
      break;
    case Effect::Sales:
      GameState::CurrentSales = platform::addClamped(GameState::CurrentSales, e->amount);
      break;
  }
  GameState::UpdateLog(m_EventDescriptionStaticText->text());
  return true;
}

void RandomEventWindow::ShowModal() { platform::runModal(this); }

void RandomEventWindow::ContinuePushButton_Action() {
  if (Preferences::SpeechOn) platform::speech().speak(QStringLiteral(" "), true);
  close();
}

bool RandomEventWindow::Canvas1_MouseDown(int, int) {
  if (Preferences::SpeechOn) platform::speech().speak(m_EventDescriptionStaticText->text(), true);
  return false;
}

void RandomEventWindow::Canvas1_Paint(QPainter& g) {
  const QImage icon = Resources::speakericon();
  if (icon.isNull()) return;
  g.setRenderHint(QPainter::SmoothPixmapTransform);
  g.drawImage(QRect(0, 0, m_Canvas1->width(), m_Canvas1->height()), icon);
}

void RandomEventWindow::Canvas1_Open() { m_Canvas1->setVisible(Preferences::SpeechOn); }

void RandomEventWindow::Event_Open() {
  // Over the window in front (the sales scene), else the middle of the screen;
  // then centred across the office.
  int top = 0;
  if (const QWidget* front = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                               : QApplication::activeWindow()) {
    top = front->y() + (front->height() - kHeight) / 2;
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    top = screen->availableGeometry().center().y() - kHeight / 2;
  }
  move(x(), top);
  move(int(LeftCentredOverOffice(width())), top);
}

void RandomEventWindow::Event_Close() {
  if (Preferences::SpeechOn) platform::speech().speak(QStringLiteral(" "), true);
}

void RandomEventWindow::closeEvent(QCloseEvent* event) {
  // A shown window closes through done(); a hidden one only passes here.
  const bool wasShown = isVisible();
  QDialog::closeEvent(event);
  if (!wasShown && event->isAccepted() && !m_closed) {
    platform::guard([this] { Event_Close(); });
    m_closed = true;
  }
}

void RandomEventWindow::done(int result) {
  platform::guard([this] { Event_Close(); });
  m_closed = true;
  QDialog::done(result);
}
