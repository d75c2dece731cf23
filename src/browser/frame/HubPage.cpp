/*
 * Lays out the part the hub pages share and sends the two links' releases to handlers each hub
 * supplies. The constructor takes its kind and texts from the derived page's Values. The
 * instruction is a static function so that the home page can show the same text without a hub.
 */
#include "browser/frame/HubPage.h"

#include <QLabel>

#include "browser/frame/LinkClass.h"

namespace {
constexpr Qt::Edges kLTR = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge;
constexpr Qt::Edges kLRB = Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
}  // namespace

QString HubPage::DepartmentInstruction() {
  return QStringLiteral("Click on the Department you wish to access.\nSome links are internal, others access the Internet.");
}

HubPage::HubPage(const Values& values) : BrowserPage(values.kind) {
  // One look, 14 points and centred, shared by both links.
  const TextLook link{.size = 14, .align = Qt::AlignHCenter};
  m_StaticText3 = AddLabel("StaticText3", {100, 74, 350, 24}, QString::fromUtf8(values.heading),
                           {.size = 16, .align = Qt::AlignHCenter});
  m_StaticText5 = AddLink("StaticText5", {175, 123, 200, 20}, QString::fromUtf8(values.first), link, kLTR);
  m_StaticText6 = AddLink("StaticText6", {175, 173, 200, 20}, QString::fromUtf8(values.second), link, kLTR);
  m_StaticText11 = AddLabel("StaticText11", {70, 308, 410, 34}, DepartmentInstruction(),
                            {.size = 12, .colour = QColor(0x00, 0x64, 0x11), .align = Qt::AlignHCenter,
                             .bold = true, .multiLine = true},
                            kLRB);
  // Forwards each link's release to the pure virtual handler, so the derived hub chooses where the
  // link leads.
  connect(m_StaticText5, &LinkClass::MouseUp, this, [this](int x, int y) { StaticText5_MouseUp(x, y); });
  connect(m_StaticText6, &LinkClass::MouseUp, this, [this](int x, int y) { StaticText6_MouseUp(x, y); });
}
