// Renders the game's SVG artwork to the shipped pictures.
//   marlet-render-svg SOURCE.svg OUTPUT WIDTH HEIGHT [FORMAT [RATIO]]
// FORMAT is PNG or JPG; without it (or given as "-"), a name ending in .jpg
// gives JPEG and any other name PNG (with transparency). RATIO (2 to 8) renders
// a picture meant to be shown at WIDTH x HEIGHT with that many pixels to each
// point: the file is RATIO times as large and a PNG notes the ratio in its
// "DevicePixelRatio" text, which the game's picture loader honours.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  QTextStream err(stderr);
  if (args.size() < 5) {
    err << "usage: marlet-render-svg SOURCE.svg OUTPUT WIDTH HEIGHT [PNG|JPG|- [RATIO]]\n";
    return 2;
  }
  QSvgRenderer svg(args[1]);
  if (!svg.isValid()) {
    err << "cannot read " << args[1] << "\n";
    return 1;
  }
  const int ratio = args.size() > 6 ? args[6].toInt() : 1;
  if (ratio < 1 || ratio > 8) {
    err << "the ratio must be 1 to 8\n";
    return 2;
  }
  const int w = args[3].toInt() * ratio, h = args[4].toInt() * ratio;
  QString format = args.size() > 5 && args[5] != QStringLiteral("-") ? args[5].toUpper() : QString();
  if (format.isEmpty()) format = args[2].endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive) ? "JPG" : "PNG";
  QImage image(w, h, format == "JPG" ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  image.fill(format == "JPG" ? Qt::white : Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  svg.render(&painter, QRectF(0, 0, w, h));
  painter.end();
  if (ratio > 1) {
    if (format != "PNG") {
      err << "only a PNG can note its ratio\n";
      return 2;
    }
    image.setText(QStringLiteral("DevicePixelRatio"), QString::number(ratio));
    // 96 dots per inch to the point, so viewers and printers size it alike.
    image.setDotsPerMeterX(3780 * ratio);
    image.setDotsPerMeterY(3780 * ratio);
  }
  if (!image.save(args[2], format.toLatin1().constData(), format == "JPG" ? 92 : -1)) {
    err << "cannot write " << args[2] << "\n";
    return 1;
  }
  return 0;
}
