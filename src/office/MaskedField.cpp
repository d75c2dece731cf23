/*
 * Turns key presses into one-character key texts and decides, key by key, whether the field acts
 * on them. event() catches Tab and Backtab before Qt can move the focus. keyPressEvent() takes the
 * other keys, except Ctrl or Meta shortcuts. Both pass the key text to Event_KeyDown. That method
 * checks the masks with matches() and raises the keyDown handler. A key is dropped when
 * Event_KeyDown returns true; otherwise it goes on to QLineEdit as usual.
 */
#include "office/MaskedField.h"

#include <QKeyEvent>

#include "platform/Guard.h"

MaskedField::MaskedField(QWidget* parent) : QLineEdit(parent) {
  // Characters come in key by key, never composed by an input method.
  setAttribute(Qt::WA_InputMethodEnabled, false);
}

// The named keys are mapped before event.text() is read, so they always get their fixed code.
// Enter and Return get different codes, 3 and 13.
QString MaskedField::KeyText(const QKeyEvent& event) {
  auto code = [](int c) { return QString(QChar(c)); };
  switch (event.key()) {
    case Qt::Key_Enter: return code(3);
    case Qt::Key_Return: return code(13);
    case Qt::Key_Backspace: return code(8);
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return code(9);
    case Qt::Key_Escape: return code(27);
    case Qt::Key_Left: return code(28);
    case Qt::Key_Right: return code(29);
    case Qt::Key_Up: return code(30);
    case Qt::Key_Down: return code(31);
    case Qt::Key_Home: return code(1);
    case Qt::Key_End: return code(4);
    case Qt::Key_PageUp: return code(11);
    case Qt::Key_PageDown: return code(12);
    case Qt::Key_Delete: return code(127);
    default: break;
  }
  const QString text = event.text();
  // Any other text that starts with a control character (below 32) gives "", and keyPressEvent
  // then hands the key straight to QLineEdit.
  if (text.isEmpty() || text.at(0).unicode() < 32) return QString();
  return text;
}

bool MaskedField::raiseKeyDown(const QString& key) { return keyDown ? keyDown(*this, key) : false; }

bool MaskedField::Event_KeyDown(const QString& key) {
  if (key.isEmpty()) return false;
  // For a control key, or a field with no mask, the handler's answer alone decides. A missing
  // handler means false, so the key is kept.
  if (key.at(0).unicode() < 32 || myMask.isEmpty()) return raiseKeyDown(key);
  // The candidate is the whole text with the key appended at the end, whatever the cursor position
  // or selection.
  const QString candidate = text() + key;
  bool fits = false;
  for (const QString& mask : myMask) {
    if (matches(candidate, mask)) {
      fits = true;
      break;
    }
  }
  // For a printable key the handler is still raised, but its answer is ignored: only the masks
  // decide.
  raiseKeyDown(key);
  return !fits;
}

// Walks text and mask side by side. Example with mask "##\-#" and text "12-": '1' and '2' match
// '#', then "\-" needs a literal '-', and the text ends, so it returns true. A text longer than
// the mask returns false.
bool MaskedField::matches(const QString& text, const QString& mask) {
  auto same = [](QChar a, QChar b) { return a.toCaseFolded() == b.toCaseFolded(); };
  qsizetype t = 0, m = 0;
  while (true) {
    if (t >= text.size()) return true;
    const QChar c = text.at(t);
    if (m >= mask.size()) return false;
    QChar mc = mask.at(m);
    if (mc == u'\\') {
      ++m;
      if (m >= mask.size() || !same(mask.at(m), c)) return false;
    } else {
      const QString cs(c);
      // 'A' or 'a' takes an ASCII letter and '#' takes a digit. Any mask character also takes
      // itself, ignoring case, and '.' takes anything.
      const bool passes = (same(mc, u'A') && isAlpha(cs)) || (mc == u'#' && isDigit(cs)) || same(mc, c) || mc == u'.';
      if (!passes) return false;
    }
    ++t;
    ++m;
  }
}

// Only the first character counts, and only the unaccented ASCII letters pass.
bool MaskedField::isAlpha(const QString& c) {
  if (c.isEmpty()) return false;
  const char16_t u = c.at(0).unicode();
  return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

bool MaskedField::isDigit(const QString& c) {
  if (c.isEmpty()) return false;
  const char16_t u = c.at(0).unicode();
  return u >= u'0' && u <= u'9';
}

bool MaskedField::isAscii(const QString& c) { return !c.isEmpty() && c.at(0).unicode() < 128; }

bool MaskedField::event(QEvent* e) {
  // Tab would otherwise move the focus before the field hears of it.
  if (e->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(e);
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      // Ctrl or Alt with Tab is left alone, so focus shortcuts still work. A dropped Tab is
      // accepted here, so focus never moves.
      const bool drop = platform::guardValue(true, [&] { return Event_KeyDown(KeyText(*key)); });
      if (drop) {
        e->accept();
        return true;
      }
    }
  }
  return QLineEdit::event(e);
}

void MaskedField::keyPressEvent(QKeyEvent* e) {
  // Shortcuts (copy, paste, select all...) are the field's own business.
  if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
    QLineEdit::keyPressEvent(e);
    return;
  }
  const QString key = KeyText(*e);
  // Tab was already put to the handler in event().
  if (key.isEmpty() || e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
    QLineEdit::keyPressEvent(e);
    return;
  }
  const bool drop = platform::guardValue(true, [&] { return Event_KeyDown(key); });
  if (drop) {
    e->accept();
    return;
  }
  QLineEdit::keyPressEvent(e);
}
