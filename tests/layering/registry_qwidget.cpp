// registry draws nothing: no Widgets.
#include <QWidget>
