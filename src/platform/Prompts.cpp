/*
 * Routes every box and dialog to the installed Prompts, else to a silent fallback that logs boxes
 * and cancels dialogs. ok and yesNo only fill a Message and pass it to show, so a fake has to
 * answer show alone.
 */
#include "platform/Prompts.h"

#include <QDebug>

namespace platform {

namespace {

class SilentPrompts final : public Prompts {
 public:
  Choice show(const Message& m) override {
    qWarning().noquote() << "Marlet:" << m.message << m.explanation;
    // A box without a cancel caption answers Action, as closing it would; yesNo's box has "No", so
    // it reads as false.
    return m.cancelCaption.isEmpty() ? Choice::Action : Choice::Cancel;
  }
  QString openFile(const QString&, const QString&, const QString&, const QString&) override { return {}; }
  QString saveFile(const QString&, const QString&, const QString&, const QString&) override { return {}; }
  QString chooseFolder(const QString&, const QString&) override { return {}; }
};

SilentPrompts silent;
Prompts* installed = nullptr;

}  // namespace

void Prompts::ok(const QString& message, const QString& explanation, MessageIcon icon) {
  Message m;
  m.message = message;
  m.explanation = explanation;
  m.icon = icon;
  show(m);
}

bool Prompts::yesNo(const QString& message, const QString& explanation) {
  Message m;
  m.message = message;
  m.explanation = explanation;
  m.icon = MessageIcon::Question;
  m.actionCaption = QStringLiteral("Yes");
  m.cancelCaption = QStringLiteral("No");
  return show(m) == Choice::Action;
}

Prompts& prompts() { return installed ? *installed : silent; }
void setPrompts(Prompts* p) { installed = p; }

}  // namespace platform
