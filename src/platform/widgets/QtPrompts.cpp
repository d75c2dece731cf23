#include "platform/widgets/QtPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace platform {

namespace {

QWidget* parentWindow() {
  // Between the closing of one box and the desktop's activation of the
  // window underneath there may be no active window: the last one stands in.
  static QPointer<QWidget> last;
  QWidget* w = QApplication::activeModalWidget();
  if (!w) w = QApplication::activeWindow();
  if (w) {
    last = w;
  } else if (last && last->isVisible()) {
    w = last;
  }
  return w;
}

// The window underneath a closed box or dialog gets the keyboard back, also
// where no window manager hands it back.
void giveKeyboardBack(const QPointer<QWidget>& before) {
  if (!before || !before->isVisible()) return;
  const QWidget* modal = QApplication::activeModalWidget();
  if (!modal || modal == before) before->activateWindow();
}

QMessageBox::Icon boxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Caution: return QMessageBox::Warning;
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Note: break;
  }
  return QMessageBox::Information;
}

}  // namespace

Choice QtPrompts::show(const Message& m) {
  QMessageBox box(parentWindow());
  box.setIcon(boxIcon(m.icon));
  box.setWindowTitle(m.title.isEmpty() ? QApplication::applicationDisplayName() : m.title);
  box.setText(m.message);
  box.setInformativeText(m.explanation);
  QPushButton* action = box.addButton(m.actionCaption, QMessageBox::AcceptRole);
  QPushButton* alternate = nullptr;
  QPushButton* cancel = nullptr;
  if (!m.alternateCaption.isEmpty()) alternate = box.addButton(m.alternateCaption, QMessageBox::DestructiveRole);
  if (!m.cancelCaption.isEmpty()) {
    cancel = box.addButton(m.cancelCaption, QMessageBox::RejectRole);
    box.setEscapeButton(cancel);
  } else {
    box.setEscapeButton(action);
  }
  box.setDefaultButton(action);
  const QPointer<QWidget> before = parentWindow();
  box.exec();
  giveKeyboardBack(before);
  QAbstractButton* clicked = box.clickedButton();
  if (clicked == action) return Choice::Action;
  if (alternate && clicked == alternate) return Choice::Alternate;
  if (cancel) return Choice::Cancel;
  return Choice::Action;
}

QString QtPrompts::openFile(const QString& caption, const QString& folder, const QString& filter) {
  const QPointer<QWidget> before = parentWindow();
  const QString chosen = QFileDialog::getOpenFileName(before, caption, folder, filter);
  giveKeyboardBack(before);
  return chosen;
}

QString QtPrompts::saveFile(const QString& caption, const QString& suggestedPath, const QString& filter) {
  const QPointer<QWidget> before = parentWindow();
  const QString chosen = QFileDialog::getSaveFileName(before, caption, suggestedPath, filter);
  giveKeyboardBack(before);
  return chosen;
}

QString QtPrompts::chooseFolder(const QString& caption, const QString& folder) {
  const QPointer<QWidget> before = parentWindow();
  const QString chosen = QFileDialog::getExistingDirectory(before, caption, folder);
  giveKeyboardBack(before);
  return chosen;
}

}  // namespace platform
