// rules are plain C++: no Qt.
#include <QtCore/QString>
