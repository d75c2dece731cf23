#pragma once
// Printed pages read back: the text of a PDF file through pdftotext
// (poppler-utils), with a form feed after every page, its words with their
// boxes in points from the top left corner of the page, and the fonts it
// uses (pdffonts).

#include <vector>

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace testing_support {

// A poppler tool's output for arguments; "" when it fails.
inline QString runPoppler(const QString& tool, const QStringList& arguments) {
  QProcess p;
  p.start(tool, arguments);
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// pdftotext's output for path with the given options; "" when it fails.
inline QString runPdfToText(const QString& path, const QStringList& options) {
  return runPoppler(QStringLiteral("pdftotext"), QStringList(options) << path << QStringLiteral("-"));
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

// The names of the fonts the file uses ("LiberationSerif-Bold"), each once,
// in pdffonts' order, without the tag of a subset ("ABCDEF+").
inline QStringList pdfFonts(const QString& path) {
  QStringList fonts;
  const QStringList lines = runPoppler(QStringLiteral("pdffonts"), {path}).split(u'\n', Qt::SkipEmptyParts);
  for (qsizetype i = 2; i < lines.size(); ++i) {  // after the heading and its rule
    QString name = lines.at(i).section(u' ', 0, 0, QString::SectionSkipEmpty);
    if (name.size() > 7 && name.at(6) == u'+') name.remove(0, 7);
    if (!fonts.contains(name)) fonts << name;
  }
  return fonts;
}

}  // namespace testing_support
