#include "records/TextArea.h"

#include <QPalette>
#include <QPlainTextEdit>

void SetUpTextArea(QPlainTextEdit* area) {
  area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  area->setTabChangesFocus(true);
  QPalette palette = area->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
  area->setPalette(palette);
}

QFont FamilyFont(const QString& family, QFont::StyleHint hint, int pixels, bool bold) {
  QFont font(family);
  font.setStyleHint(hint);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}
