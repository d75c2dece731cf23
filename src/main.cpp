#include <QMainWindow>

#include "model/Globals.h"
#include "platform/widgets/GuardedApplication.h"
#include "platform/widgets/QtPrompts.h"

namespace {

// The main window until the office is built.
class PlainOffice final : public QMainWindow, public OfficeServices {
 public:
  PlainOffice() {
    resize(1024, 768);
    setWindowTitle(QStringLiteral("Marlet - Untitled1"));
  }
  void Show() override { show(); }
  void Refresh() override { update(); }
  QString Title() const override { return windowTitle(); }
  void SetTitle(const QString& t) override { setWindowTitle(t); }
  qint64 Left() const override { return x(); }
  qint64 Width() const override { return width(); }
  void RefreshNewBtn() override {}
};

}  // namespace

int main(int argc, char** argv) {
  platform::GuardedApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Marlet"));
  QApplication::setApplicationVersion(QStringLiteral("1.1.2"));
  platform::QtPrompts prompts;
  platform::setPrompts(&prompts);
  PlainOffice office;
  Globals::InstallOfficeWindow([&office]() -> OfficeServices* { return &office; });
  Globals::SetOfficeWindow();
  return app.exec();
}
