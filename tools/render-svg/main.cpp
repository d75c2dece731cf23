// Renders the game's SVG artwork to the shipped pictures.
//   marlet-render-svg SOURCE.svg OUTPUT WIDTH HEIGHT [FORMAT]
// FORMAT is PNG or JPG; without it, a name ending in .jpg gives JPEG and any
// other name PNG (with transparency).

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
    err << "usage: marlet-render-svg SOURCE.svg OUTPUT WIDTH HEIGHT [PNG|JPG]\n";
    return 2;
  }
  QSvgRenderer svg(args[1]);
  if (!svg.isValid()) {
    err << "cannot read " << args[1] << "\n";
    return 1;
  }
  const int w = args[3].toInt(), h = args[4].toInt();
  QString format = args.size() > 5 ? args[5].toUpper() : QString();
  if (format.isEmpty()) format = args[2].endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive) ? "JPG" : "PNG";
  QImage image(w, h, format == "JPG" ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  image.fill(format == "JPG" ? Qt::white : Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  svg.render(&painter, QRectF(0, 0, w, h));
  painter.end();
  if (!image.save(args[2], format.toLatin1().constData(), format == "JPG" ? 92 : -1)) {
    err << "cannot write " << args[2] << "\n";
    return 1;
  }
  return 0;
}
