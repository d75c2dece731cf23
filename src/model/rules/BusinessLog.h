#pragma once
// Rules of the business log's export: the name its save dialog suggests.

#include <QString>

namespace Rules {

// The name the business log's save dialog suggests: the company name and
// " Log.txt", made a name the file system takes as
// platform::suggestedFileName makes it: "/" and control characters made "-",
// no leading dot (no hidden file), cut a whole character at a time to the
// platform::kFileNameBytes that a file the game saves over may take, with
// " Log.txt" kept. An empty name, or one of dots only, suggests " Log.txt".
QString LogFileName(const QString& companyName);

}  // namespace Rules
