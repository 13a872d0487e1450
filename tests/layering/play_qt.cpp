// play is plain C++: no Qt.
#include <QString>
