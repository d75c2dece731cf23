/*
 * Builds the modal "Top Ten Entry" dialog: the Done button, the prompt, the name field, its
 * caption and a canvas holding the program's icon. Done turns the typed text into the table name
 * through Rules::TopTenNameFor, marks the dialog as named and closes it. closeEvent then falls
 * back to the company name only when Done did not run, which covers the close box. Escape is
 * swallowed so the dialog cannot be dismissed that way, and the dialog is centred over the office
 * only on its first showing.
 */
#include "endgame/TopTenNameWnd.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "model/FileLimits.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "model/rules/EndOfYearRating.h"
#include "platform/Fonts.h"
#include "platform/widgets/Canvas.h"
#include "platform/Guard.h"
#include "platform/widgets/FormKit.h"

namespace {

using platform::Place;
using platform::place;

constexpr int kWidth = 503;
constexpr int kHeight = 174;

constexpr Place kDoneBtn{414, 134, 69, 20};
constexpr Place kStaticText1{96, 14, 387, 51};
constexpr Place kTopTenEF{203, 85, 280, 22};
constexpr Place kStaticText2{109, 85, 93, 20};
constexpr Place kCanvas1{20, 20, 64, 64};

}  // namespace

TopTenNameWnd::TopTenNameWnd(QWidget* parent) : OneWindow(parent) {
  // The dialog is deleted once it closes, so each run gets a fresh instance with m_Named false.
  setAttribute(Qt::WA_DeleteOnClose);
  Layout();
  CreateControls();
}

void TopTenNameWnd::Layout() {
  setWindowTitle(QStringLiteral("Top Ten Entry"));
  platform::SetTitleBar(this, Qt::Dialog, platform::TitleBar::CloseMinMax);
  setModal(true);
  resize(kWidth, kHeight);
  setMinimumSize(64, 64);
  // The size grip is off, but the window can still be resized from 64 by 64 upward.
  setMaximumSize(32000, 32000);
  setSizeGripEnabled(false);
}

void TopTenNameWnd::CreateControls() {
  m_DoneBtn = place(new QPushButton(QStringLiteral("Done"), this), "DoneBtn", kDoneBtn);
  QFont arial(platform::FontFamily(QStringLiteral("Arial")));
  arial.setPixelSize(12);
  m_DoneBtn->setFont(arial);
  // As the default button, Done is pressed by Return in the name field.
  m_DoneBtn->setDefault(true);

  m_StaticText1 = place(new QLabel(QStringLiteral("You have made the Top Ten List. Enter the name you wish to appear "
                                                  "in the listing. If you leave it Blank the current Company name "
                                                  "will appear."),
                                   this),
                        "StaticText1", kStaticText1);
  m_StaticText1->setWordWrap(true);
  m_StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QFont bold = m_StaticText1->font();
  bold.setBold(true);
  m_StaticText1->setFont(bold);

  m_TopTenEF = place(new QLineEdit(this), "TopTenEF", kTopTenEF);
  // No more than the table keeps, in whole characters.
  platform::keepToCharacters(m_TopTenEF, FileLimits::kNameLength);

  m_StaticText2 = place(new QLabel(QStringLiteral("Top Ten Name:"), this), "StaticText2", kStaticText2);
  m_StaticText2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  // The program's icon stands as the canvas's backdrop, at its own size.
  m_Canvas1 = place(new Canvas(this), "Canvas1", kCanvas1);
  m_Canvas1->setFocusPolicy(Qt::NoFocus);
  // The icon is painted at its own size from the canvas's corner; a null image leaves the canvas
  // blank.
  m_Canvas1->Paint = [](Canvas&, QPainter& p) {
    const QImage icon = Resources::MLIcon64();
    if (!icon.isNull()) p.drawImage(QPointF(0, 0), icon);
  };

  // The click goes through platform::guard rather than calling the handler bare.
  connect(m_DoneBtn, &QPushButton::clicked, this, [this] { platform::guard([this] { DoneBtn_Action(); }); });
  // Focus starts in the name field, so the player can type at once.
  m_TopTenEF->setFocus();
}

void TopTenNameWnd::Event_Open() { platform::CentreOverOffice(this); }

void TopTenNameWnd::DoneBtn_Action() {
  Globals::TopTenName = Rules::TopTenNameFor(m_TopTenEF->text(), Preferences::CompanyName);
  // The flag is set before close() so that closeEvent, which runs inside close(), keeps the name
  // just stored.
  m_Named = true;
  close();
}

void TopTenNameWnd::Showing(bool first) {
  // Later showings, such as after a minimise, keep wherever the player moved the dialog.
  if (!first) return;
  // The desktop's placement over the office, then Event_Open's left edge.
  platform::CentreOverParent(this);
  Event_Open();
}

void TopTenNameWnd::keyPressEvent(QKeyEvent* event) {
  // Escape would reject the dialog without a name.
  if (event->key() == Qt::Key_Escape) {
    // Accepting the key without passing it on stops QDialog's reject, so the dialog stays open.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TopTenNameWnd::closeEvent(QCloseEvent* event) {
  // Closed without Done: the table gets the company's own name, as for a
  // name left blank.
  if (!m_Named) Globals::TopTenName = Preferences::CompanyName;
  QDialog::closeEvent(event);
}
