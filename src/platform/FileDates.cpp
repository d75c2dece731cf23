/*
 * Gives a file's creation date in local time, or the replacement source's answer once one is set.
 */
#include "platform/FileDates.h"

#include <QFileInfo>

namespace platform {

namespace {

std::function<QDateTime(const QString&)> dateSource;

QDateTime realCreationDate(const QString& path) {
  const QFileInfo info(path);
  // A missing file gives an invalid date.
  if (!info.exists()) return {};
  QDateTime made = info.birthTime();
  // Where the birth time is unavailable, the last-modified time stands in for it.
  if (!made.isValid()) made = info.lastModified();
  return made.toLocalTime();
}

}  // namespace

QDateTime fileCreationDate(const QString& path) {
  return dateSource ? dateSource(path) : realCreationDate(path);
}

void setFileDateSource(std::function<QDateTime(const QString&)> source) { dateSource = std::move(source); }

}  // namespace platform
