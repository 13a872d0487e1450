// sound/ has nothing to draw either.
#include <QtGui/QImage>
