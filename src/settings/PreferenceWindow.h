#pragma once
// The settings window, shown modally from Edit > Preferences.

#include "shell/SingleWindow.h"

class QLabel;
class QPushButton;

class PreferenceWindow : public SingleWindow<PreferenceWindow> {
  Q_OBJECT
 protected:
  explicit PreferenceWindow(QWidget* parent);
  // The settings as they stand now.
  void Opening() override;

 private:
  friend class SingleWindow<PreferenceWindow>;

  QLabel* SettingsLabel_ = nullptr;
  QPushButton* DonePushButton_ = nullptr;
};
