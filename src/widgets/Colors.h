#pragma once
#include <QApplication>
#include <QColor>
#include <QPalette>

// The named colours the layouts use. The system ones follow the user's palette.
namespace widgets {

inline const QColor clTeal{0, 128, 128};
inline const QColor clNavy{0, 0, 128};
inline const QColor clGray{128, 128, 128};
inline const QColor clBlue{0, 0, 255};
inline const QColor clBlack{0, 0, 0};
inline const QColor clWhite{255, 255, 255};

// The windows' own background, a shade lighter than the system's button face.
inline const QColor kFormGrey{202, 202, 202};

inline QColor clBtnFace() { return QApplication::palette().color(QPalette::Button); }
inline QColor clWindow() { return QApplication::palette().color(QPalette::Base); }
inline QColor clWindowText() { return QApplication::palette().color(QPalette::WindowText); }
inline QColor clGrayText() { return QApplication::palette().color(QPalette::Disabled, QPalette::WindowText); }

}  // namespace widgets
