#pragma once
#include <QImage>

// The application icon.
namespace icon {

// The sizes a desktop asks for, from the panel's 16 px to the software
// centre's 256 px.
inline constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};
// The sizes built into the program besides its 128 px icon, for its windows.
inline constexpr int kWindowSizes[] = {16, 24, 32, 48, 64};

// The icon drawn for `size` pixels: a white die showing five on a red
// rounded square, with the title under it where there is room for the word
// to be read. Each size is drawn on its own pixel grid rather than scaled
// from a large master, so that the pips stay apart at 16 px.
QImage Draw(int size);

}  // namespace icon
