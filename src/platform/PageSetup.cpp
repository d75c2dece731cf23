/*
 * Writes a QPageLayout as semicolon-separated key=value fields, reads such text back onto a base
 * layout, and computes a starting layout from a printer's. PageSetupText writes the paper's size
 * key, or Custom with width and height in points, then orientation, unit name, margins in that
 * unit, and mode. PageLayoutFromText applies orientation and mode as it meets them. It only
 * collects size, width, height, units and margins, then sets the paper, then the units, then the
 * margins, so the fields may come in any order. One unit table serves writing and reading.
 */
#include "platform/PageSetup.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>

#include "platform/Numbers.h"

namespace platform {

namespace {

// The bound also applies to margins, whatever unit they are in.
constexpr double kLargestPaper = 100000.0;  // points, far beyond any real paper

struct UnitName {
  QPageLayout::Unit unit;
  const char* name;
};
// The names written to and read from the units field. A name not listed here leaves the units as
// they were.
constexpr std::array<UnitName, 6> kUnits{{{QPageLayout::Millimeter, "Millimeter"},
                                          {QPageLayout::Point, "Point"},
                                          {QPageLayout::Inch, "Inch"},
                                          {QPageLayout::Pica, "Pica"},
                                          {QPageLayout::Didot, "Didot"},
                                          {QPageLayout::Cicero, "Cicero"}}};

QString unitText(QPageLayout::Unit unit) {
  for (const auto& u : kUnits)
    if (u.unit == unit) return QString::fromLatin1(u.name);
  // A unit outside the table is written as Point.
  return QStringLiteral("Point");
}

// Leaves *unit untouched when the text names no listed unit, so the caller keeps its previous
// value.
bool unitFromText(const QString& text, QPageLayout::Unit* unit) {
  for (const auto& u : kUnits) {
    if (text.compare(QLatin1String(u.name), Qt::CaseInsensitive) == 0) {
      *unit = u.unit;
      return true;
    }
  }
  return false;
}

// Ten significant digits: 595.2755905511811 is written 595.2755906. The 'g' form may give an
// exponent, which measureFromText accepts.
QString number(double value) { return QString::number(value, 'g', 10); }

// A size or margin read from the text: finite, not negative, not absurd.
bool measureFromText(const QString& text, double* value) {
  // Only a plain unsigned decimal, with an optional exponent, passes. readNumber alone would read
  // "12mm" as 12 and "abc" as 0; here both fail, so the field keeps its old value.
  static const QRegularExpression plainNumber(QStringLiteral("^\\+?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
  const QString t = text.trimmed();
  if (!plainNumber.match(t).hasMatch()) return false;
  const double v = readNumber(t);
  // readNumber clamps to 1e12, so an over-long number passes the pattern and is refused by this
  // bound.
  if (!std::isfinite(v) || v < 0.0 || v > kLargestPaper) return false;
  *value = v;
  return true;
}

}  // namespace

QString PageSetupText(const QPageLayout& layout) {
  QStringList fields;
  fields << QStringLiteral("page setup");
  const QPageSize size = layout.pageSize();
  if (size.isValid() && size.id() != QPageSize::Custom) {
    fields << QStringLiteral("size=") + QPageSize::key(size.id());
  } else {
    // An invalid size writes QSizeF()'s -1 by -1. The reader refuses those values, so that text
    // keeps the base's paper.
    const QSizeF points = size.isValid() ? size.size(QPageSize::Point) : QSizeF();
    fields << QStringLiteral("size=Custom") << QStringLiteral("width=") + number(points.width())
           << QStringLiteral("height=") + number(points.height());
  }
  fields << QStringLiteral("orientation=") +
                (layout.orientation() == QPageLayout::Landscape ? QStringLiteral("Landscape")
                                                                : QStringLiteral("Portrait"));
  fields << QStringLiteral("units=") + unitText(layout.units());
  const QMarginsF m = layout.margins();
  // Margins are written in the layout's own units, which the units field names. The reader must
  // set the units before the margins for the margins to mean the same.
  fields << QStringLiteral("margins=%1,%2,%3,%4").arg(number(m.left()), number(m.top()), number(m.right()),
                                                      number(m.bottom()));
  fields << QStringLiteral("mode=") +
                (layout.mode() == QPageLayout::FullPageMode ? QStringLiteral("FullPage") : QStringLiteral("Standard"));
  return fields.join(QLatin1Char(';'));
}

QPageLayout StartingLayout(const QPageLayout& printer) {
  QPageLayout layout = printer;
  // Millimetres, so that kStartingMarginMm and minimumMargins compare in one unit.
  layout.setUnits(QPageLayout::Millimeter);
  const QMarginsF least = layout.minimumMargins();
  const QMarginsF margins(std::max(kStartingMarginMm, least.left()), std::max(kStartingMarginMm, least.top()),
                          std::max(kStartingMarginMm, least.right()), std::max(kStartingMarginMm, least.bottom()));
  const QSizeF paper = layout.fullRect(QPageLayout::Millimeter).size();
  // The full paper, margins included. With 15 mm on each side the paper must be over 30 mm both
  // ways, or the printer's layout comes back unchanged.
  if (margins.left() + margins.right() >= paper.width() || margins.top() + margins.bottom() >= paper.height())
    return printer;
  // When setMargins refuses the margins, the printer's layout is returned as it was.
  if (!layout.setMargins(margins)) return printer;
  return layout;
}

QPageLayout PageLayoutFromText(const QString& text, const QPageLayout& base) {
  QPageLayout layout = base;
  if (text.isEmpty()) return layout;
  QString sizeKey;
  double width = -1.0, height = -1.0;
  QPageLayout::Unit units = layout.units();
  QMarginsF margins = layout.margins();
  bool haveMargins = false;
  // Fields without "=", such as the leading "page setup", are skipped. Keys are case-blind, and a
  // later valid field of the same key overrides an earlier one.
  for (const QString& field : text.split(QLatin1Char(';'))) {
    const qsizetype eq = field.indexOf(QLatin1Char('='));
    if (eq < 0) continue;
    const QString key = field.left(eq).trimmed().toLower();
    const QString value = field.mid(eq + 1).trimmed();
    if (key == QLatin1String("size")) {
      sizeKey = value;
    } else if (key == QLatin1String("width")) {
      // A width that fails the check stays -1, which the Custom branch below refuses.
      measureFromText(value, &width);
    } else if (key == QLatin1String("height")) {
      measureFromText(value, &height);
    } else if (key == QLatin1String("orientation")) {
      if (value.compare(QLatin1String("Landscape"), Qt::CaseInsensitive) == 0)
        layout.setOrientation(QPageLayout::Landscape);
      else if (value.compare(QLatin1String("Portrait"), Qt::CaseInsensitive) == 0)
        layout.setOrientation(QPageLayout::Portrait);
    } else if (key == QLatin1String("units")) {
      unitFromText(value, &units);
    } else if (key == QLatin1String("margins")) {
      const QStringList parts = value.split(QLatin1Char(','));
      std::array<double, 4> m{};
      bool ok = parts.size() == 4;
      // All four parts must pass. One bad part leaves the margins as base had them.
      for (int i = 0; ok && i < 4; ++i) ok = measureFromText(parts.at(i), &m.at(static_cast<std::size_t>(i)));
      if (ok) {
        margins = QMarginsF(m[0], m[1], m[2], m[3]);
        haveMargins = true;
      }
    } else if (key == QLatin1String("mode")) {
      if (value.compare(QLatin1String("FullPage"), Qt::CaseInsensitive) == 0)
        layout.setMode(QPageLayout::FullPageMode);
      else if (value.compare(QLatin1String("Standard"), Qt::CaseInsensitive) == 0)
        layout.setMode(QPageLayout::StandardMode);
    }
  }
  if (!sizeKey.isEmpty()) {
    if (sizeKey.compare(QLatin1String("Custom"), Qt::CaseInsensitive) == 0) {
      // Both dimensions must be positive. Custom with a missing or bad dimension keeps base's
      // paper.
      if (width > 0.0 && height > 0.0) layout.setPageSize(QPageSize(QSizeF(width, height), QPageSize::Point));
    } else {
      // Looks for the id whose key equals the text exactly. Case matters here, unlike the other
      // fields, and an unknown key keeps base's paper.
      for (int id = 0; id <= static_cast<int>(QPageSize::LastPageSize); ++id) {
        const auto pageId = static_cast<QPageSize::PageSizeId>(id);
        if (pageId != QPageSize::Custom && QPageSize::key(pageId) == sizeKey) {
          layout.setPageSize(QPageSize(pageId));
          break;
        }
      }
    }
  }
  // Units are set after the paper and before the margins, so the margins are taken in the units
  // the text named.
  layout.setUnits(units);
  if (haveMargins) {
    // Margins that do not fit the paper are left as they were.
    const QPageLayout before = layout;
    // Clearing the minimum lets a saved margin narrower than the printer's least margin be
    // restored. If setMargins still refuses, the layout returns to its state before this step,
    // with paper and units kept.
    layout.setMinimumMargins(QMarginsF());
    if (!layout.setMargins(margins)) layout = before;
  }
  return layout;
}

}  // namespace platform
