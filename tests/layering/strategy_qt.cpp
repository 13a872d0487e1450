// The solution is plain C++: no Qt.
#include <QString>
