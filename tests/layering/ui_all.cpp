// ui may use every folder.
#include <QWidget>

#include "media/GameFiles.h"
#include "play/Game.h"
#include "rules/Sheet.h"
#include "strategy/Advice.h"
#include "store/Layout.h"
#include "ui/Main.h"
#include "widgets/Controls.h"
