#pragma once
#include <QImage>

// The pictures that carry the game's title.
namespace wordmarks {

// The new-game dialog's banner: heavy black letters rising on white,
// 750 x 285 times `scale`.
QImage Banner(int scale = 1);

// The five-of-a-kind greeting: the same letters on a red ground,
// 649 x 272 times `scale`.
QImage Celebration(int scale = 1);

}  // namespace wordmarks
