// store draws nothing: no Widgets.
#include <QWidget>
