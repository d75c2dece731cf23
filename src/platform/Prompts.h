#pragma once
// Every message box, question and file dialog of the program goes through the
// prompts layer, so tests can record the texts and answer as scripted.

#include <QString>

namespace platform {

enum class MessageIcon { Note, Caution, Stop, Question };

// A modal message box: a main text, a smaller explanation below it and up to
// three buttons. The action button is the default; an empty caption hides the
// cancel or alternate button.
struct Message {
  QString message;
  QString explanation;
  MessageIcon icon = MessageIcon::Note;
  QString actionCaption = QStringLiteral("OK");
  QString cancelCaption;
  QString alternateCaption;
  QString title;  // window title where the desktop shows one
};

enum class Choice { Action, Cancel, Alternate };

class Prompts {
 public:
  virtual ~Prompts() = default;
  // Shows the box modally and returns the button pressed. Closing the box
  // without a button answers Cancel when there is a cancel button, else Action.
  virtual Choice show(const Message& message) = 0;
  // File dialogs show the caption as their title and the prompt as a line
  // that tells the player what the file is for.
  // Open dialog: the chosen path, or "" when cancelled.
  virtual QString openFile(const QString& caption, const QString& prompt, const QString& folder,
                           const QString& filter) = 0;
  // Save dialog starting at suggestedPath (folder plus name): the chosen path,
  // or "" when cancelled.
  virtual QString saveFile(const QString& caption, const QString& prompt, const QString& suggestedPath,
                           const QString& filter) = 0;
  // Folder dialog: the chosen folder, or "" when cancelled.
  virtual QString chooseFolder(const QString& caption, const QString& folder) = 0;

  // Shorthands.
  void ok(const QString& message, const QString& explanation = QString(),
          MessageIcon icon = MessageIcon::Note);
  // A question with "Yes" (default) and "No"; true for Yes.
  bool yesNo(const QString& message, const QString& explanation = QString());
};

// The prompts in force. Until a real or fake one is installed, boxes are
// written to the debug output and answered with Cancel (or Action when the box
// has no cancel button), and dialogs are cancelled.
Prompts& prompts();
// Installs prompts (not owned); nullptr goes back to the silent default.
void setPrompts(Prompts* p);

}  // namespace platform
