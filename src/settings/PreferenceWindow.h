#pragma once
// The settings window, shown modally from Edit > Preferences.

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

class PreferenceWindow : public QWidget {
  Q_OBJECT
 public:
  // The one settings window, created on first use and again after it closed.
  static PreferenceWindow* instance();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  explicit PreferenceWindow(QWidget* parent);
  void showEvent(QShowEvent* event) override;

 private:
  void fill();

  QLabel* SettingsLabel_ = nullptr;
  QPushButton* DonePushButton_ = nullptr;
  static QPointer<PreferenceWindow> instance_;
};
