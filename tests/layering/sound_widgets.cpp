// sound/ plays; it has no windows, spelt with Qt's module folder or without.
#include <QtWidgets/QWidget>
