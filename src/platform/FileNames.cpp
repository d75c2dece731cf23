#include "platform/FileNames.h"

namespace platform {

QString fileNameFrom(const QString& text) {
  QString name = text;
  for (QChar& c : name)
    if (c == u'/' || c.category() == QChar::Other_Control) c = u'-';
  return name;
}

}  // namespace platform
