/*
 * Suggests the business log's export file name from the company name.
 */
#include "model/rules/BusinessLog.h"

#include "platform/FileNames.h"

namespace Rules {

QString LogFileName(const QString& companyName) {
  return platform::suggestedFileName(companyName, QStringLiteral(" Log.txt"));
}

}  // namespace Rules
