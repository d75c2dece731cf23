#pragma once
// The office: the program's main window and the hub of the game. Its picture
// scales with the screen, its labels show the company's figures, its hot spots
// open the other windows, its toolbar runs New, Open, Save and the business log
// and its order field takes the week's production order.

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include "model/OfficeServices.h"

class Office1024Window : public QMainWindow, public OfficeServices {
  Q_OBJECT
 public:
  // The one office, created on first use and again after it closed.
  static Office1024Window* instance();

  explicit Office1024Window(QWidget* parent = nullptr);
  ~Office1024Window() override;

  // OfficeServices
  void Show() override;
  void Refresh() override;
  QString Title() const override;
  void SetTitle(const QString& title) override;
  qint64 Left() const override;
  qint64 Width() const override;
  void RefreshNewBtn() override;

 private:
  static QPointer<Office1024Window> instance_;
};
