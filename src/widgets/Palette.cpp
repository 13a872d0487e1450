#include "widgets/Palette.h"

#include <QApplication>
#include <QEvent>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>
#include <vector>

namespace widgets {
namespace {

// The kinds of control a platform theme may give palettes of their own
// (QApplication keeps them per class name); each would otherwise keep the
// desktop's colours under an application palette of ours.
const char* const kThemedClasses[] = {
    "QAbstractButton",  "QToolButton",  "QCheckBox", "QRadioButton", "QHeaderView", "QAbstractItemView",
    "QMessageBoxLabel", "QTabBar",      "QLabel",    "QGroupBox",    "QMenu",       "QMenuBar",
    "QTextEdit",        "QTextControl", "QLineEdit",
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

// The style keeps what it draws (button faces, frames, indicators) in Qt's
// pixmap cache under keys that hold the palette's cache key, which names a
// palette object, not its colours. Each widget made anew resolves a palette
// object of its own, so every message box, dialog and high-scores window
// would file its buttons under new keys, never found again, and a long
// session would fill the cache with copies. The style is handed instead the
// first palette it met with the same colours: equal colours, one key.
class TSharedPaletteStyle : public QProxyStyle {
 public:
  explicit TSharedPaletteStyle(QStyle* base) : QProxyStyle(base) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    const TShared shared(option);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const TShared shared(option);
    QProxyStyle::drawControl(element, option, painter, widget);
  }
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    const TShared shared(option);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
  }

 private:
  // The widgets make their options on their own stack for each drawing and
  // hand them over as const; the palette is swapped for the drawing only.
  class TShared {
   public:
    explicit TShared(const QStyleOption* option) : FOption(const_cast<QStyleOption*>(option)) {
      if (!FOption) return;
      const QPalette* shared = Find(FOption->palette);
      if (!shared || shared->isCopyOf(FOption->palette)) {
        FOption = nullptr;
        return;
      }
      FOwn = FOption->palette;
      FOption->palette = *shared;
    }
    ~TShared() {
      if (FOption) FOption->palette = FOwn;
    }
    TShared(const TShared&) = delete;
    TShared& operator=(const TShared&) = delete;

   private:
    QStyleOption* FOption;
    QPalette FOwn;
  };

  // The windows use a handful of colour sets (the game's, a grey form, a
  // blue highlight...); past this many, the rest keep their own.
  static constexpr std::size_t kMostPalettes = 32;
  static const QPalette* Find(const QPalette& palette) {
    static std::vector<QPalette> met;
    for (const QPalette& known : met)
      if (known == palette) return &known;
    if (met.size() >= kMostPalettes) return nullptr;
    met.reserve(kMostPalettes);  // the addresses handed out stay valid
    met.push_back(palette);
    return &met.back();
  }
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
  if (!dynamic_cast<TSharedPaletteStyle*>(QApplication::style()))
    QApplication::setStyle(new TSharedPaletteStyle(QStyleFactory::create(QApplication::style()->name())));
  SetEverywhere(GamePalette());
  static TThemeWatch* watch = nullptr;
  if (!watch) {
    watch = new TThemeWatch(qApp);
    qApp->installEventFilter(watch);
  }
}

}  // namespace widgets
