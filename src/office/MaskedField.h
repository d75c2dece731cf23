#pragma once
// A one-line text field that lets a typed character in only while the field's
// text with that character added still fits one of its masks.
//
// Mask characters: "#" a digit, "A" (or "a") a letter, "." any character,
// "\" the next mask character literally, anything else itself; letter case
// never matters. A text shorter than a mask fits its beginning.
//
// Control keys (codes below 32: Enter 3, Backspace 8, Tab 9, Return 13,
// Escape 27, arrows 28 to 31) skip the masks and go to the keyDown handler,
// whose answer True stops the field from acting on the key. Printable keys go
// to the handler too, but only the masks decide whether they are taken.

#include <functional>

#include <QLineEdit>
#include <QStringList>

class QKeyEvent;

class MaskedField : public QLineEdit {
  Q_OBJECT
 public:
  explicit MaskedField(QWidget* parent = nullptr);

  // Raised for every key that reaches the field, with the key's text.
  std::function<bool(MaskedField&, const QString& key)> keyDown;

  // Adds a mask after those already there.
  void setMask(const QString& mask) { myMask.append(mask); }
  // Removes every mask: from then on every key goes to the handler.
  void clearMasks() { myMask.clear(); }
  const QStringList& masks() const { return myMask; }

  // The key text of a key press: the character of a printable key, one
  // control character for Enter, Return, Backspace, Tab, Escape, the arrows,
  // Home, End, the page keys and forward delete (127); "" for a key without
  // a text (a modifier or function key).
  static QString KeyText(const QKeyEvent& event);

  // The field's decision on a key text: true when the key is to be dropped.
  bool Event_KeyDown(const QString& key);

  static bool matches(const QString& text, const QString& mask);
  static bool isAlpha(const QString& c);
  static bool isDigit(const QString& c);
  static bool isAscii(const QString& c);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool raiseKeyDown(const QString& key);
  QStringList myMask;
};
