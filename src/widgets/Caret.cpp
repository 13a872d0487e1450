#include "widgets/Caret.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace widgets {
namespace {
// QLineEdit draws its cursor as wide as the style says: zero means no caret.
class TCaretlessStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_TextCursorWidth) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

QStyle* Caretless() {
  static TCaretlessStyle* style = [] {
    auto* s = new TCaretlessStyle;
    s->setParent(nullptr);
    return s;
  }();
  return style;
}
}  // namespace

void HideCaret(QLineEdit* edit) {
  if (edit && edit->style() != Caretless()) edit->setStyle(Caretless());
}

bool CaretHidden(const QLineEdit* edit) {
  return edit && edit->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, edit) == 0;
}

}  // namespace widgets
