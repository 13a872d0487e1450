/*
 * Marks the dark pixels of a picture, flood-fills each connected patch of them and counts the
 * patches whose area and bounding box suit a disc; a null picture gives 0.
 */
#pragma once
#include <QImage>
#include <algorithm>
#include <vector>

// Counts the pips on a picture of a die: dark, roughly round spots big
// enough not to be a speck or an edge.
inline int CountPips(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  const int w = image.width(), h = image.height();
  std::vector<char> dark(static_cast<size_t>(w * h), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) dark[static_cast<size_t>(y * w + x)] = qGray(image.pixel(x, y)) < 80;
  // The floor of 8 matters on small pictures: 50 by 50 gives 2500 / 400 = 6, so 8 applies.
  const int minArea = std::max(8, w * h / 400);
  int pips = 0;
  std::vector<int> stack;
  for (int start = 0; start < w * h; ++start) {
    if (!dark[static_cast<size_t>(start)]) continue;
    int area = 0, left = w, right = -1, top = h, bottom = -1;
    stack.assign(1, start);
    dark[static_cast<size_t>(start)] = 0;
    while (!stack.empty()) {
      const int p = stack.back();
      stack.pop_back();
      const int x = p % w, y = p / w;
      ++area;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
      // -1 stands for a neighbour past the edge; without the x tests a patch would run on into the
      // next row.
      const int next[] = {x > 0 ? p - 1 : -1, x + 1 < w ? p + 1 : -1, y > 0 ? p - w : -1, y + 1 < h ? p + w : -1};
      for (int n : next)
        if (n >= 0 && dark[static_cast<size_t>(n)]) {
          // Cleared when pushed, not when popped, so no pixel is stacked or counted twice.
          dark[static_cast<size_t>(n)] = 0;
          stack.push_back(n);
        }
    }
    const int bw = right - left + 1, bh = bottom - top + 1;
    // A disc fills about 79% of its box; a 20 by 10 patch fails, as 100 < 140.
    const bool round = bw * 10 >= bh * 7 && bh * 10 >= bw * 7 && area * 10 >= bw * bh * 6;
    if (area >= minArea && round) ++pips;
  }
  return pips;
}
