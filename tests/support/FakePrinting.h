#pragma once
// Test doubles of printing: a page surface with fixed metrics that records
// what is drawn, and a print service whose dialogs answer as scripted. They
// need no widgets.
//
// Fixed metrics: every character is 0.6 of the font size wide (7.2 points in
// a 12-point font) and a line is 7/6 of the size high (14 points for 12).

#include <deque>
#include <optional>
#include <ostream>
#include <vector>

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include "platform/Printing.h"

namespace testing_support {

// One thing drawn on a page.
struct Drawn {
  enum Kind { Text, Line, Rect, RoundRect, Picture };
  Kind kind = Text;
  QString text;              // Text
  platform::PageFont font;   // Text: the font it was drawn in
  double x = 0, y = 0;       // Text: baseline's left end; Line: first end; rectangles, Picture: top left
  double x2 = 0, y2 = 0;     // Line: second end; rectangles, Picture: width and height
  double pen = 1;            // Line and rectangles: the pen size
  double arcWidth = 0, arcHeight = 0;  // RoundRect
  qint64 picture = 0;        // Picture: the drawn picture's QImage::cacheKey()

  friend bool operator==(const Drawn&, const Drawn&) = default;
};
using RecordedPage = std::vector<Drawn>;
using RecordedJob = std::vector<RecordedPage>;

// The texts of a page, in the order drawn.
QStringList textsOf(const RecordedPage& page);

// Metrics of the recording surface.
struct FixedMetrics {
  double charWidthPerPoint = 0.6;        // a character's width over the font size
  double lineHeightPerPoint = 7.0 / 6.0; // a line's height over the font size
  std::optional<double> lineHeight;      // when set, every font's line height
};

// Records every drawing into job, a page at a time.
class RecordingSurface final : public platform::PageSurface {
 public:
  RecordingSurface(RecordedJob& job, double width, double height, const FixedMetrics& metrics);

  double width() const override { return m_Width; }
  double height() const override { return m_Height; }
  double stringWidth(const QString& text) const override;
  double lineHeight() const override;
  void drawString(const QString& text, double x, double y) override;
  void drawLine(double x1, double y1, double x2, double y2) override;
  void drawRect(double left, double top, double width, double height) override;
  void drawRoundRect(double left, double top, double width, double height, double arcWidth,
                     double arcHeight) override;
  void drawPicture(const QImage& picture, double left, double top) override;
  void drawScaledPicture(const QImage& picture, double left, double top, double width, double height) override;
  void nextPage() override { m_Job.emplace_back(); }

 private:
  RecordedJob& m_Job;
  double m_Width, m_Height;
  FixedMetrics m_Metrics;
};

// The print service's double. The page set-up dialog confirms with a
// scripted layout and cancels on nullopt or an empty script; the print
// dialog prints on true or an empty script and cancels on false. A print
// records its pages in jobs, on a surface the size of the layout's
// printable area, or writes them to pdfPath when that is set.
class FakePrintService final : public platform::PrintService {
 public:
  FakePrintService() { platform::setPrintService(this); }
  ~FakePrintService() override { platform::setPrintService(nullptr); }
  FakePrintService(const FakePrintService&) = delete;
  FakePrintService& operator=(const FakePrintService&) = delete;

  QPageLayout defaultLayout() override { return defaults; }
  bool pageSetupDialog(QPageLayout& layout) override;
  std::unique_ptr<platform::PageSurface> printDialog(const QPageLayout& layout) override;

  // A layout in points whose printable area is width x height.
  static QPageLayout printableArea(double width, double height);

  QPageLayout defaults{QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                       QPageLayout::Point};
  std::deque<std::optional<QPageLayout>> setupAnswers;
  std::vector<QPageLayout> setupShownWith;  // the layout each set-up dialog started from
  std::deque<bool> printAnswers;
  std::vector<QPageLayout> printShownWith;  // the layout of each print dialog
  FixedMetrics metrics;
  QString pdfPath;
  std::deque<RecordedJob> jobs;  // every recorded print, in order
};

}  // namespace testing_support

// Texts as GoogleTest shows them in a failure.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
