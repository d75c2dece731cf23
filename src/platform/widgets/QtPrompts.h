/*
 * Implements the prompts with Qt: each box or dialog runs modally over the active window, and that
 * window is given the keyboard back afterwards.
 */
#pragma once
// The real prompts: QMessageBox and Qt's file dialogs.

#include "platform/Prompts.h"

namespace platform {

class QtPrompts final : public Prompts {
 public:
  // Returns Cancel only when a cancel caption was given; without one, closing the box by Escape or
  // otherwise counts as Action.
  Choice show(const Message& message) override;
  QString openFile(const QString& caption, const QString& prompt, const QString& folder,
                   const QString& filter) override;
  QString saveFile(const QString& caption, const QString& prompt, const QString& suggestedPath,
                   const QString& filter) override;
  QString chooseFolder(const QString& caption, const QString& folder) override;
};

}  // namespace platform
