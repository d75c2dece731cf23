/*
 * Implements the recording page surface and the scripted print service. A print dialog either
 * returns a PDF surface or opens a new recorded job and a RecordingSurface bound to it. The
 * surface appends every drawing to the job's last page. Its sizes come from FixedMetrics rather
 * than real fonts.
 */
#include "support/FakePrinting.h"

namespace testing_support {

QStringList textsOf(const RecordedPage& page) {
  QStringList out;
  for (const Drawn& d : page)
    if (d.kind == Drawn::Text) out << d.text;
  return out;
}

RecordingSurface::RecordingSurface(RecordedJob& job, double width, double height, const FixedMetrics& metrics)
    : m_Job(job), m_Width(width), m_Height(height), m_Metrics(metrics) {
  // Opens the first page, so the drawing calls, which all append to back(), have a page before any
  // nextPage.
  m_Job.emplace_back();
}

double RecordingSurface::stringWidth(const QString& text) const {
  // Five characters in a 12-point font with the default metrics: 5 × 12 × 0.6 = 36 points.
  return static_cast<double>(text.size()) * font().size * m_Metrics.charWidthPerPoint;
}

double RecordingSurface::lineHeight() const {
  // A set lineHeight replaces the per-point ratio for every font size; otherwise a 12-point font
  // gives 12 × 7/6 = 14 points.
  if (m_Metrics.lineHeight) return *m_Metrics.lineHeight;
  return font().size * m_Metrics.lineHeightPerPoint;
}

void RecordingSurface::drawString(const QString& text, double x, double y) {
  m_Job.back().push_back({Drawn::Text, text, font(), x, y, 0, 0});
}

void RecordingSurface::drawLine(double x1, double y1, double x2, double y2) {
  m_Job.back().push_back({Drawn::Line, {}, font(), x1, y1, x2, y2, penSize()});
}

void RecordingSurface::drawRect(double left, double top, double width, double height) {
  m_Job.back().push_back({Drawn::Rect, {}, font(), left, top, width, height, penSize()});
}

void RecordingSurface::drawRoundRect(double left, double top, double width, double height, double arcWidth,
                                     double arcHeight) {
  m_Job.back().push_back({Drawn::RoundRect, {}, font(), left, top, width, height, penSize(), arcWidth, arcHeight});
}

void RecordingSurface::drawPicture(const QImage& picture, double left, double top) {
  // A null image records nothing.
  if (picture.isNull()) return;
  // Draws at the image's own device-independent size, so the record matches a scaled picture of
  // that size.
  const QSizeF size = picture.deviceIndependentSize();
  drawScaledPicture(picture, left, top, size.width(), size.height());
}

void RecordingSurface::drawScaledPicture(const QImage& picture, double left, double top, double width,
                                         double height) {
  if (picture.isNull()) return;
  Drawn d{Drawn::Picture, {}, font(), left, top, width, height};
  // Only the cache key is kept, so tests compare which image was drawn, not its pixels.
  d.picture = picture.cacheKey();
  m_Job.back().push_back(d);
}

bool FakePrintService::pageSetupDialog(QPageLayout& layout) {
  setupShownWith.push_back(layout);
  // The starting layout is recorded either way; an empty script cancels and leaves layout
  // untouched.
  if (setupAnswers.empty()) return false;
  const std::optional<QPageLayout> answer = setupAnswers.front();
  setupAnswers.pop_front();
  if (!answer) return false;
  layout = *answer;
  return true;
}

std::unique_ptr<platform::PageSurface> FakePrintService::printDialog(const QPageLayout& layout) {
  printShownWith.push_back(layout);
  // With no scripted answer, the dialog prints.
  bool print = true;
  if (!printAnswers.empty()) {
    print = printAnswers.front();
    printAnswers.pop_front();
  }
  if (!print) return nullptr;
  if (!pdfPath.isEmpty()) return platform::makePdfSurface(pdfPath, layout);
  // The recording surface takes the printable area in points as its size.
  const QRectF area = layout.paintRect(QPageLayout::Point);
  // jobs is a deque, so this emplace_back keeps the references held by earlier surfaces valid.
  jobs.emplace_back();
  return std::make_unique<RecordingSurface>(jobs.back(), area.width(), area.height(), metrics);
}

QPageLayout FakePrintService::printableArea(double width, double height) {
  // The paper is 72 points larger each way than the area, and 36-point margins on each side give
  // back exactly width x height from paintRect.
  return QPageLayout(QPageSize(QSizeF(width + 72, height + 72), QPageSize::Point, QString(), QPageSize::ExactMatch),
                     QPageLayout::Portrait, QMarginsF(36, 36, 36, 36), QPageLayout::Point);
}

}  // namespace testing_support
