#include "widgets/Palette.h"

#include <QApplication>
#include <QEvent>
#include <QToolTip>

namespace widgets {
namespace {

// The kinds of control a platform theme may give palettes of their own
// (QApplication keeps them per class name); each would otherwise keep the
// desktop's colours under an application palette of ours.
const char* const kThemedClasses[] = {
    "QAbstractButton", "QToolButton",     "QCheckBox", "QRadioButton", "QHeaderView",
    "QAbstractItemView", "QMessageBoxLabel", "QTabBar", "QLabel",       "QGroupBox",
    "QMenu",           "QMenuBar",        "QTextEdit", "QTextControl", "QLineEdit",
};

void SetEverywhere(const QPalette& palette) {
  QApplication::setPalette(palette);
  for (const char* className : kThemedClasses) QApplication::setPalette(palette, className);
  QToolTip::setPalette(palette);
}

// When the desktop changes its scheme while the game runs, Qt keeps the
// application palette but gives the tooltips the theme's palette again (and
// a theme may do so for single kinds of control): the game's are put back.
// Qt tells every window of the change after its own handling.
class TThemeWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ThemeChange && !FApplying) {
      FApplying = true;
      SetEverywhere(GamePalette());
      FApplying = false;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool FApplying = false;
};

}  // namespace

QPalette GamePalette() {
  const QColor face(240, 240, 240);
  const QColor grayText(109, 109, 109);
  QPalette p;
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(group, QPalette::Window, face);
    p.setColor(group, QPalette::Button, face);
    p.setColor(group, QPalette::WindowText, Qt::black);
    p.setColor(group, QPalette::ButtonText, Qt::black);
    p.setColor(group, QPalette::Text, Qt::black);
    p.setColor(group, QPalette::Base, Qt::white);
    p.setColor(group, QPalette::AlternateBase, QColor(247, 247, 247));
    p.setColor(group, QPalette::BrightText, Qt::white);
    p.setColor(group, QPalette::Light, Qt::white);
    p.setColor(group, QPalette::Midlight, QColor(227, 227, 227));
    p.setColor(group, QPalette::Mid, QColor(160, 160, 160));
    p.setColor(group, QPalette::Dark, QColor(160, 160, 160));
    p.setColor(group, QPalette::Shadow, QColor(105, 105, 105));
    p.setColor(group, QPalette::Highlight, QColor(0, 120, 215));
    p.setColor(group, QPalette::HighlightedText, Qt::white);
    p.setColor(group, QPalette::Link, QColor(0, 0, 255));
    p.setColor(group, QPalette::LinkVisited, QColor(255, 0, 255));
    p.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 225));
    p.setColor(group, QPalette::ToolTipText, Qt::black);
    p.setColor(group, QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    p.setColor(group, QPalette::NoRole, QColor());
  }
  // Disabled labels take the grey text colour; the styled controls draw
  // their disabled captions lighter, as themed buttons do.
  p.setColor(QPalette::Disabled, QPalette::WindowText, grayText);
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(190, 190, 190));
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(190, 190, 190));
  p.setColor(QPalette::Disabled, QPalette::Base, face);
  p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
  return p;
}

void ApplyGamePalette() {
  SetEverywhere(GamePalette());
  static TThemeWatch* watch = nullptr;
  if (!watch) {
    watch = new TThemeWatch(qApp);
    qApp->installEventFilter(watch);
  }
}

}  // namespace widgets
