// Typesets the players' handbook from its text source into the shipped PDF.
//   marlet-make-manual resources/manual/MarletManual.md resources/MarletManual.pdf
// The source is Markdown (headings, paragraphs, lists, tables, emphasis). The
// output is A4 with the program's blue headings, ruled tables and a page
// footer; the same source always gives the same text on the same pages, and
// each line of it once.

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
#include <QTextLayout>
#include <QTextStream>
#include <QTextTable>

#include <cmath>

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

// A text block of the laid-out handbook and the point its lines are drawn from.
struct PlacedBlock {
  QTextBlock block;
  QPointF origin;
  bool repeated;  // in a table's header row, which Qt draws again at the top of each page the table runs on to
};

void placeBlocks(const QTextDocument& doc, QTextFrame* frame, QList<PlacedBlock>& blocks) {
  const auto* table = qobject_cast<QTextTable*>(frame);
  for (auto it = frame->begin(); !it.atEnd(); ++it) {
    if (QTextFrame* child = it.currentFrame()) {
      placeBlocks(doc, child, blocks);
      continue;
    }
    const QTextBlock block = it.currentBlock();
    const bool header = table && table->cellAt(block.position()).row() < table->format().headerRowCount();
    blocks.append({block, doc.documentLayout()->blockBoundingRect(block).topLeft(), header});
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

  // Each line of text goes on one page only. Qt draws every block that
  // reaches into the page, and of a block that runs on from the page before
  // it draws the last line above the page too; it also draws a line that
  // begins exactly at the page's end. The clip hides those lines but leaves
  // their text in the PDF, where search, copying and screen readers would meet
  // it twice. So Qt draws a block only on the page it begins on, and stops a
  // pixel short of the page's end (no line begins that close to it: Qt moves
  // a line that would not fit to the next page). On later pages the block is
  // hidden from Qt, and its lines that begin there are drawn here.
  QList<PlacedBlock> blocks;
  placeBlocks(doc, doc.rootFrame(), blocks);
  // The page a point lies on, with half a pixel of slack: no line begins near a page's end.
  const auto pageOf = [&](double y) { return static_cast<int>(std::floor((y + 0.5) / body.height())); };
  const auto pageOfLine = [&](const PlacedBlock& placed, int line) {
    return pageOf(placed.origin.y() + placed.block.layout()->lineAt(line).y());
  };

  QPainter painter;
  if (!painter.begin(&writer)) {
    err << "cannot write " << args[2] << "\n";
    return 1;
  }
  QFont small = bodyFont();
  small.setPointSizeF(8.5);
  QAbstractTextDocumentLayout::PaintContext context;
  for (int page = 0; page < pages; ++page) {
    if (page > 0) writer.newPage();
    painter.save();
    const QRectF shown(0, page * body.height(), body.width(), body.height());
    painter.translate(0, -shown.top());
    painter.setClipRect(shown);
    // The run-on lines come first, as they are read first. Nothing drawn
    // after them covers them: of the cells only a header has a background.
    painter.setPen(context.palette.color(QPalette::Text));
    QList<QTextBlock> hidden;
    for (const PlacedBlock& placed : blocks) {
      const QTextLayout* layout = placed.block.layout();
      if (placed.repeated || layout->lineCount() == 0 || pageOfLine(placed, 0) >= page) continue;
      for (int line = 0; line < layout->lineCount(); ++line)
        if (pageOfLine(placed, line) == page) layout->lineAt(line).draw(&painter, placed.origin);
      hidden.append(placed.block);
      hidden.last().setVisible(false);
    }
    context.clip = shown.adjusted(0, 0, 0, -1);
    doc.documentLayout()->draw(&painter, context);
    for (QTextBlock& block : hidden) block.setVisible(true);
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
