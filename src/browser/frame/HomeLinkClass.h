#pragma once
// The "Home Page" link of every browser page but the home page: its release
// shows the home page and then closes the page it stands on. The page hands
// itself over with SetParentWindow when it opens.

#include <QPointer>

#include "browser/frame/LinkClass.h"

class HomeLinkClass : public LinkClass {
  Q_OBJECT

 public:
  explicit HomeLinkClass(const QString& text, QWidget* parent = nullptr);

  // The page the link closes; the later call wins.
  void SetParentWindow(QWidget* page);
  // The page, or nullptr when none was given or it is gone.
  QWidget* ParentWindow() const { return m_ParentWindow.data(); }

 protected:
  // Shows the home page, then closes the link's page. A link without a page
  // has shown the home page and then fails with NilObject; nothing is closed.
  void Event_MouseUp(int x, int y) override;

 private:
  QPointer<QWidget> m_ParentWindow;
};
