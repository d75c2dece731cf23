/*
 * Shared set-up for plain-text areas, and a font helper that takes its size in pixels.
 */
#include "records/TextArea.h"

#include <QPalette>
#include <QPlainTextEdit>

#include "platform/Fonts.h"

void SetUpTextArea(QPlainTextEdit* area) {
  area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  area->setTabChangesFocus(true);
  QPalette palette = area->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  // A white highlight with black text while the area is unfocused makes a selection look like
  // ordinary text.
  palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
  area->setPalette(palette);
}

QFont FamilyFont(const QString& name, int pixels, bool bold) {
  QFont font(platform::FontFamily(name));
  // The size is set in pixels, not points.
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}
