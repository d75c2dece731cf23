/*
 * Sets up the clip area as a see-through widget that never takes the focus.
 */
#include "office/MoviePlayer.h"

MoviePlayer::MoviePlayer(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);
}
