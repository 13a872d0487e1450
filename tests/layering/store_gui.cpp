// store draws nothing: no Gui.
#include <QPixmap>
