#include "secretary/SetVoiceWnd.h"

#include "model/Preferences.h"

namespace {

// The characters who speak, in the order of their voice entries.
const char* const kSpeakers[] = {"Dirura, the Personnel Manager", "Vazid, the Production Manager",
                                 "Rizad, the Accountant", "Zovid Vivi, the Secretary"};

}  // namespace

SetVoiceWnd::SetVoiceWnd(QWidget* parent) : PlainDialog(parent) {
  QString text = QStringLiteral("The staff speak their advice in these voices:\n");
  for (qint64 n = 0; n < 4; ++n) {
    const QString voice = VoiceGlobals::voices[n];
    text += QStringLiteral("\n") + QString::fromUtf8(kSpeakers[n]) + QStringLiteral(": ") +
            (voice.isEmpty() ? QStringLiteral("the computer's default voice") : voice);
  }
  platform::BuildPlainPage(this, QStringLiteral("Default Voices"), 635, 296, QStringLiteral("Default Voices"), text, false);
}
