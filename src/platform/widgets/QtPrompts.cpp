#include "platform/widgets/QtPrompts.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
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

// Puts the prompt on a line of its own above everything else in Qt's file
// dialog, so the player reads what the file is for before choosing it.
void showPrompt(QFileDialog& dialog, const QString& prompt) {
  if (prompt.isEmpty()) return;
  auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
  if (!grid) {
    dialog.setLabelText(QFileDialog::FileName, prompt);
    return;
  }
  struct Placed {
    QLayoutItem* item;
    int row, column, rows, columns;
  };
  std::vector<Placed> placed;
  while (grid->count() > 0) {
    Placed p{};
    grid->getItemPosition(0, &p.row, &p.column, &p.rows, &p.columns);
    p.item = grid->takeAt(0);
    placed.push_back(p);
  }
  auto* label = new QLabel(prompt, &dialog);
  label->setObjectName(QStringLiteral("PromptLabel"));
  label->setWordWrap(true);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  int columns = 1;
  for (const Placed& p : placed) columns = std::max(columns, p.column + p.columns);
  grid->addWidget(label, 0, 0, 1, columns);
  for (const Placed& p : placed) grid->addItem(p.item, p.row + 1, p.column, p.rows, p.columns);
}

// Qt's own file dialog rather than the desktop's: it looks the same on every
// desktop and can show the prompt.
QString runFileDialog(QFileDialog::AcceptMode mode, const QString& caption, const QString& prompt,
                      const QString& folder, const QString& fileName, const QString& filter) {
  const QPointer<QWidget> before = parentWindow();
  QFileDialog dialog(before, caption, folder, filter);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!fileName.isEmpty()) dialog.selectFile(fileName);
  showPrompt(dialog, prompt);
  const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  giveKeyboardBack(before);
  return chosen ? dialog.selectedFiles().constFirst() : QString();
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

QString QtPrompts::openFile(const QString& caption, const QString& prompt, const QString& folder,
                           const QString& filter) {
  return runFileDialog(QFileDialog::AcceptOpen, caption, prompt, folder, QString(), filter);
}

QString QtPrompts::saveFile(const QString& caption, const QString& prompt, const QString& suggestedPath,
                           const QString& filter) {
  const QFileInfo suggested(suggestedPath);
  return runFileDialog(QFileDialog::AcceptSave, caption, prompt, suggested.absolutePath(), suggested.fileName(),
                       filter);
}

QString QtPrompts::chooseFolder(const QString& caption, const QString& folder) {
  const QPointer<QWidget> before = parentWindow();
  const QString chosen = QFileDialog::getExistingDirectory(before, caption, folder);
  giveKeyboardBack(before);
  return chosen;
}

}  // namespace platform
