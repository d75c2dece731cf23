#pragma once
// Printed pages read back: the text of a PDF file through pdftotext
// (poppler-utils), with a form feed after every page, and its words with
// their boxes in points from the top left corner of the page.

#include <vector>

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace testing_support {

// pdftotext's output for path with the given options; "" when it fails.
inline QString runPdfToText(const QString& path, const QStringList& options) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), QStringList(options) << path << QStringLiteral("-"));
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The text in the order it was drawn, a form feed ending every page.
inline QString pdfText(const QString& path) { return runPdfToText(path, {QStringLiteral("-raw")}); }

// The pages of pdfText, without their form feeds.
inline QStringList pdfPages(const QString& path) {
  QStringList pages = pdfText(path).split(u'\f');
  if (!pages.isEmpty()) pages.removeLast();  // what follows the last form feed
  return pages;
}

struct PdfWord {
  int page;  // from 0
  QString text;
  double xMin, yMin, xMax, yMax;
};

inline std::vector<PdfWord> pdfWords(const QString& path) {
  std::vector<PdfWord> words;
  const QString html = runPdfToText(path, {QStringLiteral("-bbox")});
  static const QRegularExpression item(QStringLiteral(
      "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
  int page = -1;
  for (auto it = item.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (m.captured(0).startsWith(QStringLiteral("<page"))) {
      ++page;
      continue;
    }
    words.push_back({page, m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                     m.captured(3).toDouble(), m.captured(4).toDouble()});
  }
  return words;
}

}  // namespace testing_support
