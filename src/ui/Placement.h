#pragma once
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

// Windows open in the middle of the screen, whatever the main window's
// position; the secondary ones call this from their show events, before they
// are mapped. A window larger than the screen keeps its top-left corner on
// it, so that its title bar and its first controls can be reached.
inline void CentreOnScreen(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QPoint centred = area.center() - QPoint(window->width() / 2, window->height() / 2);
  window->move(std::max(centred.x(), area.left()), std::max(centred.y(), area.top()));
}
