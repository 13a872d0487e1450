#pragma once
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// The secondary windows open in the middle of the screen, whatever the main
// window's position; called from their show events, before they are mapped.
inline void CentreOnScreen(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}
