#pragma once
// A printed page as the print-outs see it: a surface measured in points
// (1/72 inch) from the top left corner of the printable area, x to the right
// and y downwards. A string is placed by the left end of its baseline.
//
// The surface keeps the current font; every measure and every string uses the
// font last set, so a print-out changes one setting at a time as it goes:
//
//   platform::PageFont font{QStringLiteral("Times"), 18};
//   font.bold = true;
//   page.setFont(font);
//   page.drawString(title, (page.width() - page.stringWidth(title)) / 2, 43);
//
// The pen that draws lines and outlines is kept the same way (setPenSize).
//
// PainterSurface draws on a printer or a PDF file; tests use a recording
// surface with fixed metrics (tests/support/FakePrinting.h).
//
// Growing it: a new text setting (italic, underline) is a field of PageFont
// that PainterSurface::fontChanged applies, and the recording keeps the font
// with every string; a new drawing call (a rounded rectangle) is one virtual
// here, one painter call in PainterSurface and one recorded kind in the
// fake. What can be built from the calls there are (text wrapped at a width,
// which is lines drawn one by one) is built here once, so that every surface,
// the recording one included, does it alike.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

namespace platform {

// The text settings of a surface. Names are the print-outs' own ("Courier",
// "Times", "arial"); a painting surface draws them in their families
// (platform/Fonts.h).
struct PageFont {
  QString name = QStringLiteral("Times");
  double size = 12;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;

  friend bool operator==(const PageFont&, const PageFont&) = default;
};

// A text printed in blocks, as a text area's text is printed over pages:
// each block continues where the one before stopped. Made by a surface
// (PageSurface::textBlocks), in the surface's font of that moment, and used
// on that surface only.
class TextBlocks {
 public:
  virtual ~TextBlocks() = default;
  // Draws, from where the previous block stopped, as many whole lines as
  // fit in a block height high, its top left corner at (left, top). A block
  // always takes at least one line, so even a block too low for any line
  // moves the text on and the printing comes to an end.
  virtual void drawBlock(double left, double top, double height) = 0;
  // True once every line has been drawn (at once for an empty text).
  virtual bool atEnd() const = 0;
};

// Blocks made of lines laid out beforehand: each line's height, and how to
// draw it with its top left corner at a point.
class LineBlocks final : public TextBlocks {
 public:
  struct Line {
    double height = 0;
    std::function<void(double left, double top)> draw;
  };
  explicit LineBlocks(std::vector<Line> lines) : m_Lines(std::move(lines)) {}
  void drawBlock(double left, double top, double height) override;
  bool atEnd() const override { return m_Next >= m_Lines.size(); }

 private:
  std::vector<Line> m_Lines;
  std::size_t m_Next = 0;
};

class PageSurface {
 public:
  virtual ~PageSurface() = default;

  // The printable area, in points.
  virtual double width() const = 0;
  virtual double height() const = 0;

  void setFont(const PageFont& font) {
    m_Font = font;
    fontChanged();
  }
  const PageFont& font() const { return m_Font; }

  // The width of the pen that lines and outlines are drawn with, in points;
  // 1 until set. A size that is not above 0 (or absurdly large) gives 1.
  void setPenSize(double size) {
    m_PenSize = size > 0.0 && size < 1000.0 ? size : 1.0;
    penChanged();
  }
  double penSize() const { return m_PenSize; }

  // Measures in the current font, in points: the advance of text on one
  // line, and the distance from one baseline to the next.
  virtual double stringWidth(const QString& text) const = 0;
  virtual double lineHeight() const = 0;

  // Text on one line in the current font, in black, the left end of its
  // baseline at (x, y). Line ends in text are not broken.
  virtual void drawString(const QString& text, double x, double y) = 0;

  // Text wrapped at a width. Every surface breaks lines by this one rule,
  // from its own measures: at the text's own line ends, else after as many
  // words as fit on the line (the spaces at a break are not printed), and a
  // word wider than the whole width between characters. An empty text, and
  // the end of a text that ends with a line end, is an empty line. At most
  // maxLines lines are made when it is 0 or more.
  QStringList wrappedLines(const QString& text, double width, qsizetype maxLines = -1) const;
  // Its height: the number of its lines times the line height.
  double wrappedHeight(const QString& text, double width) const;
  // Draws its lines, the first one's baseline at (x, y) and each further
  // one a line height lower (an empty line draws nothing). The page stays one page: a line whose baseline
  // would fall below the printable area is left out, and so are the lines
  // after it.
  void drawWrapped(const QString& text, double x, double y, double width);
  // A straight line, a rectangle's outline, and a rectangle's outline whose
  // corners are arcs arcWidth wide and arcHeight high (an arc of 20 has a
  // radius of 10), with a black pen of the pen size.
  virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
  virtual void drawRect(double left, double top, double width, double height) = 0;
  virtual void drawRoundRect(double left, double top, double width, double height, double arcWidth,
                             double arcHeight) = 0;
  // A picture at its own size (its pixels over its device pixel ratio, taken
  // as points), its top left corner at (left, top). A null picture draws
  // nothing.
  virtual void drawPicture(const QImage& picture, double left, double top) = 0;
  // The whole picture scaled into the rectangle. A null picture draws nothing.
  virtual void drawScaledPicture(const QImage& picture, double left, double top, double width, double height) = 0;

  // Ends the current page and starts a new, empty one.
  virtual void nextPage() = 0;

  // text (its line ends "\n") laid out in the current font at width, to be
  // printed in blocks. A final line end adds no empty line. Here, lines are
  // broken as wrappedLines breaks them and each line's baseline lies at its
  // foot; a surface with a layout engine of its own lays the text out with
  // it.
  virtual std::unique_ptr<TextBlocks> textBlocks(const QString& text, double width);

 protected:
  // The font or the pen size has been set; the surface takes it up.
  virtual void fontChanged() {}
  virtual void penChanged() {}

 private:
  PageFont m_Font;
  double m_PenSize = 1.0;
};

// The pieces the printed sheets share, built from the calls above.

// A whole number of points, cut toward zero; the sheets place everything on
// whole points.
double wholePoints(double value);
// The x at which text in the current font stands centred across the page,
// on whole points.
double centredX(const PageSurface& page, const QString& text);
// An introduction in Times 14 italic (the font it leaves set), its baseline
// at y: centred on one line where it fits within 30 points of either side,
// else wrapped from 30 in at the page width less 60. Returns the width it
// takes, on whole points.
double drawIntroduction(PageSurface& page, const QString& text, double y);
// A title in Times 18 bold underlined, centred with its baseline at 43, and
// under it the introduction (drawIntroduction) with its baseline at 60 plus
// half a line. Leaves Times 14 set and returns the top of what follows,
// 30 points below the two.
double drawTitleAndIntroduction(PageSurface& page, const QString& title, const QString& introduction);
// The rounded border of a sheet, 5 in from the sides, 10 from the top and 8
// from the foot, with a pen of 2; the pen is 1 again afterwards.
void drawSheetBorder(PageSurface& page);
// Lines to write answers on, 60 in from either side and 30 points apart,
// the first at y and the rest down to 30 above the foot.
void drawAnswerLines(PageSurface& page, double y);

// A surface that paints on a printer or a PDF writer. The job is complete
// when the surface is destroyed.
class PainterSurface final : public PageSurface {
 public:
  // Paints on device from its first page; whatever the device's resolution,
  // one unit is one point.
  explicit PainterSurface(std::unique_ptr<QPagedPaintDevice> device);
  ~PainterSurface() override;
  PainterSurface(const PainterSurface&) = delete;
  PainterSurface& operator=(const PainterSurface&) = delete;

  // False when the device could not be painted on (a file that cannot be
  // written): then nothing reaches it.
  bool isActive() const;

  double width() const override;
  double height() const override;
  double stringWidth(const QString& text) const override;
  double lineHeight() const override;
  void drawString(const QString& text, double x, double y) override;
  void drawLine(double x1, double y1, double x2, double y2) override;
  void drawRect(double left, double top, double width, double height) override;
  void drawRoundRect(double left, double top, double width, double height, double arcWidth,
                     double arcHeight) override;
  void drawPicture(const QImage& picture, double left, double top) override;
  void drawScaledPicture(const QImage& picture, double left, double top, double width, double height) override;
  void nextPage() override;
  // Laid out by the desktop's text layout with the device's measures, and
  // drawn as it lays it out.
  std::unique_ptr<TextBlocks> textBlocks(const QString& text, double width) override;

 protected:
  void fontChanged() override;
  void penChanged() override;

 private:
  std::unique_ptr<QPagedPaintDevice> m_Device;
  QPainter m_Painter;
  double m_PointsPerDot = 1.0;  // the device's dots are this many points
  QFont m_Qfont;
  std::optional<QFontMetricsF> m_Metrics;  // of m_Qfont on the device
};

// A surface that writes a PDF file of pages laid out by layout; nullptr when
// the file cannot be written.
std::unique_ptr<PainterSurface> makePdfSurface(const QString& path, const QPageLayout& layout);

}  // namespace platform
