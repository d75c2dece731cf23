#include "platform/widgets/QtPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace platform {

namespace {

QWidget* parentWindow() {
  QWidget* w = QApplication::activeModalWidget();
  if (!w) w = QApplication::activeWindow();
  return w;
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
  // The window underneath gets the keyboard back, also where no window
  // manager hands it back.
  if (before && before->isVisible() &&
      (!QApplication::activeModalWidget() || QApplication::activeModalWidget() == before))
    before->activateWindow();
  QAbstractButton* clicked = box.clickedButton();
  if (clicked == action) return Choice::Action;
  if (alternate && clicked == alternate) return Choice::Alternate;
  if (cancel) return Choice::Cancel;
  return Choice::Action;
}

QString QtPrompts::openFile(const QString& caption, const QString& folder, const QString& filter) {
  return QFileDialog::getOpenFileName(parentWindow(), caption, folder, filter);
}

QString QtPrompts::saveFile(const QString& caption, const QString& suggestedPath, const QString& filter) {
  return QFileDialog::getSaveFileName(parentWindow(), caption, suggestedPath, filter);
}

QString QtPrompts::chooseFolder(const QString& caption, const QString& folder) {
  return QFileDialog::getExistingDirectory(parentWindow(), caption, folder);
}

}  // namespace platform
