#include "office/Office1024Window.h"

QPointer<Office1024Window> Office1024Window::instance_;

Office1024Window* Office1024Window::instance() {
  if (instance_.isNull()) instance_ = new Office1024Window();
  return instance_.data();
}

Office1024Window::Office1024Window(QWidget* parent) : QMainWindow(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Marlet - Untitled1"));
}

Office1024Window::~Office1024Window() = default;

void Office1024Window::Show() { show(); }
void Office1024Window::Refresh() {}
QString Office1024Window::Title() const { return windowTitle(); }
void Office1024Window::SetTitle(const QString& title) { setWindowTitle(title); }
qint64 Office1024Window::Left() const { return x(); }
qint64 Office1024Window::Width() const { return width(); }
void Office1024Window::RefreshNewBtn() {}
