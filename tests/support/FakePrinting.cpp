#include "support/FakePrinting.h"

namespace testing_support {

QStringList textsOf(const RecordedPage& page) {
  QStringList out;
  for (const Drawn& d : page)
    if (d.kind == Drawn::Text) out << d.text;
  return out;
}

RecordingSurface::RecordingSurface(RecordedJob& job, double width, double height, const FixedMetrics& metrics)
    : job_(job), width_(width), height_(height), metrics_(metrics) {
  job_.emplace_back();
}

double RecordingSurface::stringWidth(const QString& text) const {
  return static_cast<double>(text.size()) * font().size * metrics_.charWidthPerPoint;
}

double RecordingSurface::lineHeight() const {
  if (metrics_.lineHeight) return *metrics_.lineHeight;
  return font().size * metrics_.lineHeightPerPoint;
}

void RecordingSurface::drawString(const QString& text, double x, double y) {
  job_.back().push_back({Drawn::Text, text, font(), x, y, 0, 0});
}

void RecordingSurface::drawLine(double x1, double y1, double x2, double y2) {
  job_.back().push_back({Drawn::Line, {}, font(), x1, y1, x2, y2, penSize()});
}

void RecordingSurface::drawRect(double left, double top, double width, double height) {
  job_.back().push_back({Drawn::Rect, {}, font(), left, top, width, height, penSize()});
}

void RecordingSurface::drawRoundRect(double left, double top, double width, double height, double arcWidth,
                                     double arcHeight) {
  job_.back().push_back({Drawn::RoundRect, {}, font(), left, top, width, height, penSize(), arcWidth, arcHeight});
}

void RecordingSurface::drawPicture(const QImage& picture, double left, double top) {
  if (picture.isNull()) return;
  const QSizeF size = picture.deviceIndependentSize();
  drawScaledPicture(picture, left, top, size.width(), size.height());
}

void RecordingSurface::drawScaledPicture(const QImage& picture, double left, double top, double width,
                                         double height) {
  if (picture.isNull()) return;
  Drawn d{Drawn::Picture, {}, font(), left, top, width, height};
  d.picture = picture.cacheKey();
  job_.back().push_back(d);
}

bool FakePrintService::pageSetupDialog(QPageLayout& layout) {
  setupShownWith.push_back(layout);
  if (setupAnswers.empty()) return false;
  const std::optional<QPageLayout> answer = setupAnswers.front();
  setupAnswers.pop_front();
  if (!answer) return false;
  layout = *answer;
  return true;
}

std::unique_ptr<platform::PageSurface> FakePrintService::printDialog(const QPageLayout& layout) {
  printShownWith.push_back(layout);
  bool print = true;
  if (!printAnswers.empty()) {
    print = printAnswers.front();
    printAnswers.pop_front();
  }
  if (!print) return nullptr;
  if (!pdfPath.isEmpty()) return platform::makePdfSurface(pdfPath, layout);
  const QRectF area = layout.paintRect(QPageLayout::Point);
  jobs.emplace_back();
  return std::make_unique<RecordingSurface>(jobs.back(), area.width(), area.height(), metrics);
}

QPageLayout FakePrintService::printableArea(double width, double height) {
  return QPageLayout(QPageSize(QSizeF(width + 72, height + 72), QPageSize::Point, QString(), QPageSize::ExactMatch),
                     QPageLayout::Portrait, QMarginsF(36, 36, 36, 36), QPageLayout::Point);
}

}  // namespace testing_support
