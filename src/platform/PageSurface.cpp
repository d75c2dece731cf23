/*
 * Lays text out on a page measured in points and draws it through a QPainter. PageSurface's
 * wrapping measures stretches of a paragraph with stringWidth, finds the longest that fits by
 * doubling and then halving, and breaks after the last space. Its textBlocks packs the lines into
 * LineBlocks, whose drawBlock fills one block height per call and resumes where the last call
 * stopped. PainterSurface scales its painter so that one unit is one point, but draws text with
 * that scale removed, at device resolution, and its textBlocks lays text out with QTextLayout. The
 * free functions draw a sheet's title, introduction, border and answer lines.
 */
#include "platform/PageSurface.h"

#include <algorithm>

#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPen>
#include <QTextLayout>
#include <QTextOption>

#include "platform/Fonts.h"
#include "platform/Numbers.h"

namespace platform {

namespace {

// Where the line that begins at start of paragraph ends, and where the next
// one begins.
struct Break {
  // end is one past the last character printed; next is where the following line begins, past any
  // spaces skipped.
  qsizetype end, next;
};

Break nextBreak(const PageSurface& page, const QString& paragraph, qsizetype start, double width) {
  const qsizetype size = paragraph.size();
  auto fits = [&](qsizetype count) { return page.stringWidth(paragraph.mid(start, count)) <= width; };
  // The longest stretch from start that fits: grow, then halve the step.
  qsizetype fitting = 0;
  // Example: in a 100-character paragraph of which 40 fit, trial 16 fits and the step becomes 32;
  // trial 48 fails, and the search below narrows 16 to 48 down to 40.
  qsizetype step = 16;
  while (fitting < size - start) {
    const qsizetype trial = std::min(size - start, fitting + step);
    if (!fits(trial)) break;
    fitting = trial;
    step *= 2;
  }
  if (fitting < size - start) {
    // fitting fits and hi does not.
    qsizetype hi = std::min(size - start, fitting + step);
    while (hi - fitting > 1) {
      const qsizetype mid = fitting + (hi - fitting) / 2;
      if (fits(mid))
        fitting = mid;
      else
        hi = mid;
    }
  }
  const qsizetype end = start + fitting;
  // The rest of the paragraph fits, so the line ends at the paragraph's end and nothing follows.
  if (end >= size) return {size, size};
  // After the last word that fits; the spaces there are not printed.
  for (qsizetype at = end; at > start; --at) {
    if (paragraph.at(at) != u' ') continue;
    qsizetype lineEnd = at;
    while (lineEnd > start && paragraph.at(lineEnd - 1) == u' ') --lineEnd;
    // The line would start with nothing but spaces, so the loop falls through to cutting the word
    // between characters below.
    if (lineEnd == start) break;  // only spaces before it
    // next skips the run of spaces, so the following line does not begin with blanks. In "ab  cd"
    // with 3 characters fitting, end is 2 and next is 4.
    qsizetype next = at;
    while (next < size && paragraph.at(next) == u' ') ++next;
    return {lineEnd, next};
  }
  // A word wider than the line: broken between characters, never inside a
  // surrogate pair, at least one character to a line.
  qsizetype cut = end;
  // end lies between a high and a low surrogate, so it steps back to keep the pair together on the
  // next line.
  if (cut > start && paragraph.at(cut).isLowSurrogate()) --cut;
  // Nothing fits, for a width under one character. It takes one character, or a whole pair, so the
  // caller's loop always advances.
  if (cut == start) cut = start + (paragraph.at(start).isHighSurrogate() && start + 1 < size ? 2 : 1);
  return {cut, cut};
}

// text with "\n" for every kind of line end, less one final line end: the
// paragraphs of a block-printed text.
QString blockText(const QString& text) {
  QString plain = text;
  // "\r\n" is replaced first, so it becomes one line end and not two.
  plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  for (QChar& c : plain)
    if (c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) c = u'\n';
  // Only one trailing line end is dropped: "a\n" gives one paragraph, while "a\n\n" also keeps an
  // empty one.
  if (plain.endsWith(u'\n')) plain.chop(1);
  return plain;
}

}  // namespace

// Draws lines from m_Next onward until the next line would overflow height. m_Next is left at the
// first undrawn line for the following call.
void LineBlocks::drawBlock(double left, double top, double height) {
  double used = 0.0;
  // The first line of a block is drawn even when it is taller than the block, so each call
  // advances at least one line while any remain.
  for (bool first = true; m_Next < m_Lines.size(); first = false) {
    const Line& line = m_Lines[m_Next];
    // Heights added up in floating point: a block exactly n lines high
    // holds n of them.
    if (!first && used + line.height > height + 1e-6) break;
    // A line without a draw function, such as a blank paragraph, still takes up its height.
    if (line.draw) line.draw(left, top + used);
    used += line.height;
    ++m_Next;
  }
}

std::unique_ptr<TextBlocks> PageSurface::textBlocks(const QString& text, double width) {
  std::vector<LineBlocks::Line> lines;
  if (!text.isEmpty()) {
    const double step = lineHeight();
    for (const QString& line : wrappedLines(blockText(text), width))
      lines.push_back({step, [this, line, step](double left, double top) {
                         if (!line.isEmpty()) drawString(line, left, top + step);
                       }});
  }
  return std::make_unique<LineBlocks>(std::move(lines));
}

// Unlike blockText, a final line end is kept here: "a\n" gives the line "a" and an empty line.
// Each empty paragraph is one empty line.
QStringList PageSurface::wrappedLines(const QString& text, double width, qsizetype maxLines) const {
  QStringList lines;
  QString plain = text;
  plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  for (QChar& c : plain)
    if (c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) c = u'\n';
  // A negative maxLines means no limit.
  auto full = [&] { return maxLines >= 0 && lines.size() >= maxLines; };
  for (const QStringView paragraph : QStringView(plain).split(u'\n')) {
    if (full()) break;
    const QString p = paragraph.toString();
    if (p.isEmpty()) {
      lines << QString();
      continue;
    }
    // Because next lies past any spaces, trailing spaces of a paragraph never start an extra line.
    for (qsizetype start = 0; start < p.size() && !full();) {
      const Break b = nextBreak(*this, p, start, width);
      lines << p.mid(start, b.end - start);
      start = b.next;
    }
  }
  return lines;
}

double PageSurface::wrappedHeight(const QString& text, double width) const {
  // Counts every line with no page limit, so the height may run past the page.
  return static_cast<double>(wrappedLines(text, width).size()) * lineHeight();
}

void PageSurface::drawWrapped(const QString& text, double x, double y, double width) {
  const double step = lineHeight();
  const double bottom = height();
  if (y > bottom) return;
  // Lines that cannot be on the page are not made.
  const qsizetype room = step > 0.0 ? static_cast<qsizetype>(std::min(1e6, (bottom - y) / step)) + 1 : 1000000;
  const QStringList lines = wrappedLines(text, width, room);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const double baseline = y + static_cast<double>(i) * step;
    if (baseline > bottom) break;
    if (!lines.at(i).isEmpty()) drawString(lines.at(i), x, baseline);
  }
}

namespace {

PageFont introductionFont() {
  PageFont font{QStringLiteral("Times"), 14};
  font.italic = true;
  return font;
}

}  // namespace

// Truncates toward zero through truncToInteger, so NaN gives 0 and positions fall on whole points.
double wholePoints(double value) { return static_cast<double>(truncToInteger(value)); }

double centredX(const PageSurface& page, const QString& text) {
  // A text wider than the page gives a negative x.
  return wholePoints((page.width() - page.stringWidth(text)) / 2);
}

double drawIntroduction(PageSurface& page, const QString& text, double y) {
  page.setFont(introductionFont());
  // Leaves 30 points on each side. A wider introduction wraps from x 30 instead of being centred.
  const double room = page.width() - 60;
  const double width = wholePoints(page.stringWidth(text));
  if (width > room) {
    page.drawWrapped(text, 30, y, wholePoints(room));
    // Returns the width the text takes up, either the wrap width or the text's own width, for
    // measuring its height afterwards.
    return wholePoints(room);
  }
  page.drawString(text, centredX(page, text), y);
  return width;
}

double drawTitleAndIntroduction(PageSurface& page, const QString& title, const QString& introduction) {
  PageFont font{QStringLiteral("Times"), 18};
  font.bold = true;
  font.underline = true;
  page.setFont(font);
  page.drawString(title, centredX(page, title), 43);
  // The title's baseline at 43, plus one line of its 18-point bold face.
  const double titleBottom = wholePoints(43 + page.lineHeight());

  // The introduction's baseline is half its own line below 60.
  page.setFont(introductionFont());
  // The italic face is set before lineHeight is read, so the half-line offset is in the
  // introduction's own type.
  const double width = drawIntroduction(page, introduction, 60 + page.lineHeight() / 2);
  // Its height is taken in the upright type that follows it.
  font = PageFont{QStringLiteral("Times"), 14};
  page.setFont(font);
  // The returned value is where content below may start: the introduction's height at its drawn
  // width, plus the title's bottom, plus 30 points.
  return wholePoints(page.wrappedHeight(introduction, width) + titleBottom + 30);
}

void drawSheetBorder(PageSurface& page) {
  page.setPenSize(2);
  // A 2-point rounded frame 5 points in at left and right, 10 at the top and 8 at the bottom. The
  // pen goes back to 1 point for what follows.
  page.drawRoundRect(5, 10, page.width() - 10, page.height() - 18, 20, 20);
  page.setPenSize(1);
}

void drawAnswerLines(PageSurface& page, double y) {
  const double w = page.width();
  const double h = page.height();
  // One line is drawn at y even when y is already past h - 30. After that, a line every 30 points
  // while y stays at least 30 above the bottom.
  do {
    page.drawLine(60, y, w - 60, y);
    y += 30;
  } while (y <= h - 30);
}

PainterSurface::PainterSurface(std::unique_ptr<QPagedPaintDevice> device) : m_Device(std::move(device)) {
  // A null device, or a painter that cannot begin, leaves the surface inactive. Every draw then
  // does nothing, and makePdfSurface returns nullptr.
  if (!m_Device || !m_Painter.begin(m_Device.get())) return;
  const int dpi = m_Device->logicalDpiY();
  // Points per device dot: at 1200 dpi, 72 / 1200 = 0.06. A dpi of 0 or less keeps the value the
  // member was initialised with.
  if (dpi > 0) m_PointsPerDot = 72.0 / dpi;
  // One unit is one point.
  m_Painter.scale(1.0 / m_PointsPerDot, 1.0 / m_PointsPerDot);
  m_Painter.setPen(QPen(Qt::black, 1.0));
  m_Painter.setBrush(Qt::NoBrush);
  m_Painter.setRenderHint(QPainter::Antialiasing);
  // Builds m_Qfont and the metrics that stringWidth and lineHeight need before any text is
  // measured.
  fontChanged();
}

PainterSurface::~PainterSurface() {
  if (m_Painter.isActive()) m_Painter.end();
}

bool PainterSurface::isActive() const { return m_Painter.isActive(); }

double PainterSurface::width() const {
  return m_Device ? m_Device->pageLayout().paintRect(QPageLayout::Point).width() : 0.0;
}

double PainterSurface::height() const {
  return m_Device ? m_Device->pageLayout().paintRect(QPageLayout::Point).height() : 0.0;
}

void PainterSurface::fontChanged() {
  const PageFont& f = font();
  m_Qfont = QFont(FontFamily(f.name));
  m_Qfont.setHintingPreference(QFont::PreferNoHinting);
  // Text is set at the device's own resolution, where its measures are
  // finest, and converted to points.
  const double size = f.size > 0.0 && f.size < 1000.0 ? f.size : 12.0;
  m_Qfont.setPointSizeF(size);
  m_Qfont.setBold(f.bold);
  m_Qfont.setItalic(f.italic);
  m_Qfont.setUnderline(f.underline);
  // Metrics are taken against the device, so widths come in device dots; stringWidth and
  // lineHeight multiply them by m_PointsPerDot.
  if (m_Device) m_Metrics.emplace(m_Qfont, m_Device.get());
}

void PainterSurface::penChanged() {
  if (m_Painter.isActive()) m_Painter.setPen(QPen(Qt::black, penSize()));
}

double PainterSurface::stringWidth(const QString& text) const {
  return m_Metrics ? m_Metrics->horizontalAdvance(text) * m_PointsPerDot : 0.0;
}

double PainterSurface::lineHeight() const {
  return m_Metrics ? m_Metrics->lineSpacing() * m_PointsPerDot : 0.0;
}

void PainterSurface::drawString(const QString& text, double x, double y) {
  if (!m_Painter.isActive()) return;
  m_Painter.save();
  // The point scale is dropped so glyphs are placed at device resolution, and the coordinates are
  // divided by m_PointsPerDot to land in dots. restore brings the scale back for the other draw
  // calls.
  m_Painter.resetTransform();
  m_Painter.setFont(m_Qfont);
  m_Painter.drawText(QPointF(x / m_PointsPerDot, y / m_PointsPerDot), text);
  m_Painter.restore();
}

void PainterSurface::drawLine(double x1, double y1, double x2, double y2) {
  if (m_Painter.isActive()) m_Painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterSurface::drawRect(double left, double top, double width, double height) {
  if (m_Painter.isActive()) m_Painter.drawRect(QRectF(left, top, width, height));
}

void PainterSurface::drawRoundRect(double left, double top, double width, double height, double arcWidth,
                                   double arcHeight) {
  if (m_Painter.isActive())
    m_Painter.drawRoundedRect(QRectF(left, top, width, height), arcWidth / 2.0, arcHeight / 2.0, Qt::AbsoluteSize);
}

void PainterSurface::drawPicture(const QImage& picture, double left, double top) {
  if (!m_Painter.isActive() || picture.isNull()) return;
  // Drawn at the image's device-independent size, so an image with a device pixel ratio of 2 takes
  // half its pixel size in points.
  m_Painter.drawImage(QRectF(QPointF(left, top), picture.deviceIndependentSize()), picture);
}

void PainterSurface::drawScaledPicture(const QImage& picture, double left, double top, double width, double height) {
  if (!m_Painter.isActive() || picture.isNull()) return;
  // Smooth scaling is switched on here and stays on for later pictures.
  m_Painter.setRenderHint(QPainter::SmoothPixmapTransform);
  m_Painter.drawImage(QRectF(left, top, width, height), picture);
}

void PainterSurface::nextPage() {
  if (m_Painter.isActive()) m_Device->newPage();
}

std::unique_ptr<TextBlocks> PainterSurface::textBlocks(const QString& text, double width) {
  std::vector<LineBlocks::Line> lines;
  if (text.isEmpty() || !m_Device || !m_Metrics) return std::make_unique<LineBlocks>(std::move(lines));
  // The layouts live as long as the lines that draw from them.
  auto layouts = std::make_shared<std::vector<std::unique_ptr<QTextLayout>>>();
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // Line width in device dots, at least one, so the layout always gets a positive width.
  const double dotsWide = std::max(1.0, width / m_PointsPerDot);
  const double emptyLine = m_Metrics->lineSpacing() * m_PointsPerDot;
  for (const QString& paragraph : blockText(text).split(u'\n')) {
    auto layout = std::make_unique<QTextLayout>(paragraph, m_Qfont, m_Device.get());
    layout->setTextOption(option);
    const std::size_t before = lines.size();
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
      line.setLeadingIncluded(true);
      line.setLineWidth(dotsWide);
      // Each line sits at the layout's origin, and the block's position is supplied when it is
      // drawn.
      line.setPosition(QPointF(0, 0));
      // The height includes leading. The lambda holds layouts through the shared pointer, keeping
      // the QTextLayout behind each QTextLine copy alive.
      lines.push_back({line.height() * m_PointsPerDot, [this, line, layouts](double left, double top) {
                         if (!m_Painter.isActive()) return;
                         m_Painter.save();
                         m_Painter.resetTransform();
                         line.draw(&m_Painter, QPointF(left / m_PointsPerDot, top / m_PointsPerDot));
                         m_Painter.restore();
                       }});
    }
    layout->endLayout();
    // If the layout made no line for the paragraph, it still takes one blank line of the font's
    // spacing.
    if (lines.size() == before) lines.push_back({emptyLine, {}});
    // Stored in the shared list only after endLayout, so the lines captured above refer to a
    // finished layout.
    layouts->push_back(std::move(layout));
  }
  return std::make_unique<LineBlocks>(std::move(lines));
}

std::unique_ptr<PainterSurface> makePdfSurface(const QString& path, const QPageLayout& layout) {
  auto writer = std::make_unique<QPdfWriter>(path);
  writer->setCreator(QStringLiteral("Marlet"));
  writer->setPageLayout(layout);
  // The surface takes ownership of the writer. When its painter could not begin, nullptr is
  // returned instead of an inactive surface.
  auto surface = std::make_unique<PainterSurface>(std::move(writer));
  if (!surface->isActive()) return nullptr;
  return surface;
}

}  // namespace platform
