#pragma once
#include <QLineEdit>

// The main window's edit cell: a read-only display that never shows a caret,
// not even in the moment between a click and the focus moving on.
class TEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TEdit(QWidget* parent = nullptr);

 Q_SIGNALS:
  void clicked();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};
