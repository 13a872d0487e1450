// sound/ plays; it has no windows.
#include <QWidget>
