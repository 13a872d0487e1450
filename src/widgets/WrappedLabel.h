#pragma once
#include <QStringList>

#include "widgets/Controls.h"

// A word-wrapped label whose lines stand as far apart as in the face the
// layout names. The faces that stand in for it may set their lines much
// further apart (Noto Sans by a quarter more than Arial), which would push
// a two-line text out of a box made for two lines, or shrink it to fit.
namespace widgets {

class TWrappedLabel : public TLinedLabel {
  Q_OBJECT
 public:
  explicit TWrappedLabel(QWidget* parent = nullptr);
  // The lines the text breaks into in this font at this width, at word
  // boundaries only: a word wider than the width stays whole, and too wide.
  static QStringList WrapLines(const QFont& font, const QString& text, int width);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace widgets
