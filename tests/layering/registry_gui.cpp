// registry draws nothing: no Gui.
#include <QPixmap>
