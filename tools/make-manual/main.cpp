// Typesets the players' handbook from its text source into the shipped PDF.
//   marlet-make-manual resources/manual/MarletManual.md resources/MarletManual.pdf
// The source is Markdown (headings, paragraphs, lists, tables, emphasis). The
// output is A4 with the program's blue headings, ruled tables and a page
// footer; the same source always gives the same text on the same pages.

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextStream>
#include <QTextTable>

namespace {

const QColor kHeading(0x00, 0x23, 0x8C);
const QColor kRule(0x9F, 0xB4, 0xCF);
const QColor kHeaderCell(0xE3, 0xEC, 0xF8);

QFont bodyFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica")});
  font.setPointSizeF(10.5);
  return font;
}

void styleHeadings(QTextDocument& doc) {
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    const int level = block.blockFormat().headingLevel();
    QTextCursor cursor(block);
    QTextBlockFormat format = block.blockFormat();
    if (level == 0) {
      format.setBottomMargin(5);
      format.setLineHeight(118, QTextBlockFormat::ProportionalHeight);
      cursor.setBlockFormat(format);
      continue;
    }
    const double sizes[] = {0, 22, 15, 12};
    format.setTopMargin(level == 1 ? 0 : (level == 2 ? 16 : 10));
    format.setBottomMargin(level == 1 ? 8 : 5);
    cursor.setBlockFormat(format);
    cursor.select(QTextCursor::BlockUnderCursor);
    QTextCharFormat chars;
    chars.setForeground(kHeading);
    chars.setFontWeight(QFont::Bold);
    chars.setFontPointSize(sizes[qBound(1, level, 3)]);
    cursor.mergeCharFormat(chars);
  }
}

void styleTables(QTextFrame* frame) {
  for (QTextFrame* child : frame->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(child)) {
      QTextTableFormat format = table->format();
      format.setBorder(0.6);
      format.setBorderBrush(kRule);
      format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
      format.setBorderCollapse(true);
      format.setCellPadding(4);
      format.setCellSpacing(0);
      format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
      format.setTopMargin(4);
      format.setBottomMargin(8);
      format.setHeaderRowCount(1);
      table->setFormat(format);
      for (int column = 0; column < table->columns(); ++column) {
        QTextTableCell cell = table->cellAt(0, column);
        QTextCharFormat cellFormat = cell.format();
        cellFormat.setBackground(kHeaderCell);
        cell.setFormat(cellFormat);
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.mergeCharFormat(bold);
      }
    }
    styleTables(child);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QTextStream err(stderr);
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    err << "usage: marlet-make-manual SOURCE.md OUTPUT.pdf\n";
    return 2;
  }
  QFile source(args[1]);
  if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
    err << "cannot read " << args[1] << "\n";
    return 1;
  }
  const QString markdown = QString::fromUtf8(source.readAll());

  QPdfWriter writer(args[2]);
  writer.setTitle(QStringLiteral("Marlet: The Manager's Handbook"));
  writer.setCreator(QStringLiteral("Marlet"));
  writer.setResolution(300);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 16),
                                   QPageLayout::Millimeter));

  QTextDocument doc;
  doc.documentLayout()->setPaintDevice(&writer);
  doc.setDefaultFont(bodyFont());
  doc.setDocumentMargin(0);
  doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
  styleHeadings(doc);
  styleTables(doc.rootFrame());

  const QRectF area = writer.pageLayout().paintRectPixels(writer.resolution());
  const double footer = writer.resolution() * 0.35;  // a band of about 9 mm
  const QSizeF body(area.width(), area.height() - footer);
  doc.setPageSize(body);
  const int pages = doc.pageCount();

  QPainter painter;
  if (!painter.begin(&writer)) {
    err << "cannot write " << args[2] << "\n";
    return 1;
  }
  QFont small = bodyFont();
  small.setPointSizeF(8.5);
  for (int page = 0; page < pages; ++page) {
    if (page > 0) writer.newPage();
    painter.save();
    const QRectF shown(0, page * body.height(), body.width(), body.height());
    painter.translate(0, -shown.top());
    painter.setClipRect(shown);
    doc.drawContents(&painter, shown);
    painter.restore();

    painter.setPen(kRule);
    const double ruleY = body.height() + footer * 0.35;
    painter.drawLine(QPointF(0, ruleY), QPointF(body.width(), ruleY));
    painter.setPen(QColor(0x44, 0x55, 0x66));
    painter.setFont(small);
    const QRectF band(0, ruleY, body.width(), footer * 0.65);
    painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Marlet: The Manager's Handbook"));
    painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages));
  }
  painter.end();
  return 0;
}
