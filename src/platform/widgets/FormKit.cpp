#include "platform/widgets/FormKit.h"

#include <algorithm>
#include <cmath>

#include <QDialog>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QPainter>
#include <QValidator>
#include <QVariant>

#include "platform/PlainText.h"

namespace platform {

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette pal = widget->palette();
  pal.setColor(role, colour);
  widget->setPalette(pal);
}

void FilledFrame::paintEvent(QPaintEvent* event) {
  {
    QPainter g(this);
    g.fillRect(rect(), palette().color(QPalette::Window));
  }
  QFrame::paintEvent(event);
}

FilledFrame* colourBox(QWidget* parent, const QColor& colour) {
  auto* box = new FilledFrame(parent);
  box->setFrameShape(QFrame::NoFrame);
  setColour(box, QPalette::Window, colour);
  return box;
}

FilledFrame* whiteBox(QWidget* parent) {
  auto* box = colourBox(parent, QColor(0xFF, 0xFF, 0xFF));
  box->setFrameShape(QFrame::Box);
  box->setFrameShadow(QFrame::Plain);
  box->setLineWidth(1);
  setColour(box, QPalette::WindowText, QColor(0x00, 0x00, 0x00));
  return box;
}

QLabel* caption(QWidget* parent, const QString& text, Qt::Alignment across, bool bold) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(across | Qt::AlignVCenter);
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  label->setWordWrap(false);
  setColour(label, QPalette::WindowText, QColor(0x00, 0x00, 0x00));
  QFont font = label->font();
  font.setBold(bold);
  label->setFont(font);
  return label;
}

QLabel* textBlock(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  return label;
}

namespace {

// Cuts each edit of its field back to its limit in whole characters; the
// field's text is then always acceptable, so Return still presses Done.
class CharacterLimit : public QValidator {
 public:
  CharacterLimit(qsizetype characters, QObject* parent) : QValidator(parent), m_Characters(characters) {}
  State validate(QString& input, int& pos) const override {
    keepWithinCharacters(input, pos, m_Characters);
    return Acceptable;
  }

 private:
  qsizetype m_Characters;
};

}  // namespace

void keepToCharacters(QLineEdit* field, qsizetype characters) {
  // A character takes at most two units, so the field's own limit is no
  // bound of its own; it stays as high as QLineEdit allows.
  field->setMaxLength(32767);
  field->setValidator(new CharacterLimit(characters, field));
  field->setText(field->text());  // a text already there keeps to the limit too
}

void makeFixedModal(QDialog* dialog, const QString& title, int width, int height, TitleBar bar) {
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(title);
  SetTitleBar(dialog, Qt::Dialog, bar);
  dialog->setModal(true);
  dialog->setFixedSize(width, height);
}

namespace {

// A font's size in pixels, whichever way it was given.
double pixelSizeOf(const QFont& font, const QWidget* on) {
  return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * on->logicalDpiY() / 72.0;
}

double textWidth(const QFont& font, const QWidget* on, const QString& text) {
  return QFontMetricsF(font, on).horizontalAdvance(text);
}

constexpr int kGap = 2;  // kept free between a widened label and its neighbour
constexpr int kLineEditMargin = 2;  // a line edit's own space either side of its text

// What fitText keeps on a label.
constexpr char kPlace[] = "marlet_fitPlace";
constexpr char kFont[] = "marlet_fitFont";
constexpr char kFittedPlace[] = "marlet_fittedPlace";
constexpr char kFittedFont[] = "marlet_fittedFont";

// The part of a control that shows something: for a one-line label, only
// its text (the rest of its box is free); for anything else, all of it.
QRect occupied(const QWidget* w) {
  const QRect g = w->geometry();
  const auto* label = qobject_cast<const QLabel*>(w);
  if (!label || label->wordWrap() || label->text().isEmpty()) return g;
  const QMargins inner = label->contentsMargins();
  const int used = std::min(g.width(), static_cast<int>(std::ceil(textWidth(label->font(), label, label->text()))) +
                                           inner.left() + inner.right() + 2 * label->margin());
  const Qt::Alignment across = label->alignment() & Qt::AlignHorizontal_Mask;
  if (across & Qt::AlignRight) return QRect(g.right() + 1 - used, g.top(), used, g.height());
  if (across & Qt::AlignHCenter) return QRect(g.left() + (g.width() - used) / 2, g.top(), used, g.height());
  return QRect(g.left(), g.top(), used, g.height());
}

// How far a label at `at` may reach to the left and to the right: the nearest
// control beside it on its line (a label's text, not its whole box), else
// the edge of a control it lies on, else its parent's edge.
std::pair<int, int> reachOf(const QLabel* label, const QRect& at) {
  const QWidget* parent = label->parentWidget();
  int left = 0, right = parent ? parent->width() : at.right() + 1;
  if (!parent) return {at.left(), at.right() + 1};
  for (const QObject* o : parent->children()) {
    const auto* w = qobject_cast<const QWidget*>(o);
    if (!w || w == label || w->isHidden() || w->isWindow()) continue;
    const QRect g = w->geometry();
    if (g.contains(at)) {  // a panel the label lies on
      left = std::max(left, g.left() + kGap);
      right = std::min(right, g.right() + 1 - kGap);
      continue;
    }
    if (g.bottom() < at.top() || g.top() > at.bottom() || g.intersects(at)) continue;
    const QRect used = occupied(w);
    if (g.right() < at.left()) left = std::max(left, used.right() + 1 + kGap);
    if (g.left() > at.right()) right = std::min(right, used.left() - kGap);
  }
  return {std::min(left, at.left()), std::max(right, at.right() + 1)};
}

}  // namespace

double fittingPixelSize(const QWidget* on, const QFont& font, const QString& text, double pixels, double width) {
  const double dpi = on ? on->logicalDpiY() : 72.0;
  QFont f = font;
  auto widthAt = [&](double size) {
    f.setPointSizeF(size * 72.0 / dpi);
    return on ? QFontMetricsF(f, on).horizontalAdvance(text) : QFontMetricsF(f).horizontalAdvance(text);
  };
  double size = std::max(1.0, pixels);
  for (int tries = 0; tries < 64 && size > 1.0; ++tries) {
    const double w = widthAt(size);
    if (w <= width) return size;
    // Nearly in proportion to the size; hinting makes up the rest.
    size = std::max(1.0, std::min(size - 0.25, size * width / w));
  }
  return 1.0;
}

void fitText(QLabel* label) {
  if (!label) throw NilObject("label to fit");
  // The place and font the window gave it, and those the last fit gave it:
  // a label placed or styled anew since then starts from its new ones.
  if (label->geometry() != label->property(kFittedPlace).toRect() ||
      label->font() != label->property(kFittedFont).value<QFont>()) {
    label->setProperty(kPlace, label->geometry());
    label->setProperty(kFont, label->font());
  }
  const QRect laidOut = label->property(kPlace).toRect();
  const QFont font = label->property(kFont).value<QFont>();
  const QMargins inner = label->contentsMargins();
  const double needed = textWidth(font, label, label->text()) + inner.left() + inner.right() + 2 * label->margin();
  QRect at = laidOut;
  if (needed > laidOut.width()) {
    const auto [left, right] = reachOf(label, laidOut);
    const int more = static_cast<int>(std::ceil(needed)) - laidOut.width();
    const Qt::Alignment across = label->alignment() & Qt::AlignHorizontal_Mask;
    const int roomLeft = laidOut.left() - left, roomRight = right - 1 - laidOut.right();
    if (across & Qt::AlignHCenter) {
      const int side = std::min({(more + 1) / 2, roomLeft, roomRight});
      at.adjust(-side, 0, side, 0);
    } else {
      // First towards the side the text runs to, then, if need be, the other.
      const bool toLeft = (across & Qt::AlignRight) != 0;
      const int first = std::min(more, toLeft ? roomLeft : roomRight);
      const int second = std::min(more - first, toLeft ? roomRight : roomLeft);
      at.adjust(toLeft ? -first : -second, 0, toLeft ? second : first, 0);
    }
  }
  QFont shown = font;
  const double room = at.width() - inner.left() - inner.right() - 2 * label->margin();
  if (needed > at.width())
    shown.setPointSizeF(fittingPixelSize(label, font, label->text(), pixelSizeOf(font, label), room) * 72.0 /
                        label->logicalDpiY());
  if (label->geometry() != at) label->setGeometry(at);
  if (label->font() != shown) label->setFont(shown);
  label->setProperty(kFittedPlace, label->geometry());
  label->setProperty(kFittedFont, label->font());
}

void fitFigures(QLineEdit* field) {
  if (!field) throw NilObject("field to fit");
  field->setProperty(kFont, field->font());
  auto fit = [field] {
    const QFont own = field->property(kFont).value<QFont>();
    // The width the text may take: inside the frame and the field's own
    // margins, with a pixel for the cursor.
    const int frame = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field) : 0;
    const QMargins margins = field->textMargins() + field->contentsMargins();
    const double room = field->width() - 2 * frame - margins.left() - margins.right() - 2 * kLineEditMargin - 1;
    QFont shown = own;
    if (textWidth(own, field, field->text()) > room)
      shown.setPointSizeF(fittingPixelSize(field, own, field->text(), pixelSizeOf(own, field), room) * 72.0 /
                          field->logicalDpiY());
    if (field->font() != shown) field->setFont(shown);
    field->setCursorPosition(0);
  };
  QObject::connect(field, &QLineEdit::textChanged, field, fit);
  fit();
}

void refitText(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget); label && label->property(kFittedPlace).isValid()) fitText(label);
}

}  // namespace platform
