#pragma once
// When a file was made. The open command refuses games made by early versions
// of the program by this date, so tests can fix it.

#include <functional>

#include <QDateTime>
#include <QString>

namespace platform {

// The creation date of a file in local time: its birth time where the file
// system records one, else its last modification. Invalid when the file does
// not exist.
QDateTime fileCreationDate(const QString& path);

// Tests replace the source of dates; an empty function restores the real one.
void setFileDateSource(std::function<QDateTime(const QString& path)> source);

}  // namespace platform
