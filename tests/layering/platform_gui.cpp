// platform stands on Qt Core alone: no Gui.
#include <QGuiApplication>
