/*
 * The home link keeps its page in a QPointer, so a deleted page reads as null. Its release shows
 * the home page first, then closes the stored page or throws NilObject.
 */
#include "browser/frame/HomeLinkClass.h"

#include "browser/frame/HomeWindow.h"
#include "platform/Guard.h"

HomeLinkClass::HomeLinkClass(const QString& text, QWidget* parent) : LinkClass(text, parent) {}

void HomeLinkClass::SetParentWindow(QWidget* page) { m_ParentWindow = page; }

void HomeLinkClass::Event_MouseUp(int, int) {
  HomeWindow::instance()->Show();
  if (m_ParentWindow.isNull()) throw platform::NilObject("page of the home link");
  m_ParentWindow->close();
}
