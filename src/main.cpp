// Marlet: a business game for schools.

#include <QList>
#include <QPointer>
#include <QWidget>

#include "platform/widgets/DesktopPrinting.h"
#include "platform/widgets/QtPrompts.h"
#include "model/Resources.h"
#include "shell/App.h"

int main(int argc, char** argv) {
  App app(argc, argv);
  platform::QtPrompts prompts;
  platform::setPrompts(&prompts);
  platform::DesktopPrinting printing;
  platform::setPrintService(&printing);
  app.Start(QCoreApplication::arguments());
  const int status = App::exec();
  // Windows still standing are closed down while the application exists.
  QList<QPointer<QWidget>> windows;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (!w->parentWidget()) windows << w;
  for (const QPointer<QWidget>& w : windows) delete w.data();
  Resources::ReleaseMedia();
  platform::setPrintService(nullptr);
  platform::setPrompts(nullptr);
  return status;
}
