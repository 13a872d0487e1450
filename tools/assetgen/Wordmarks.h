#pragma once
#include <QImage>

// The pictures that carry the game's title.
namespace wordmarks {

// The new-game dialog's banner: heavy black letters rising on white.
QImage Banner();  // 750 x 285

// The five-of-a-kind greeting: the same letters on a red ground.
QImage Celebration();  // 649 x 272

}  // namespace wordmarks
