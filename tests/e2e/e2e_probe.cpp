// The end-to-end game's eyes: it looks at the X server's windows and at the
// player's store from outside the running game, as a player would see them.
//
//   e2e_probe grab WINDOW FILE.png   the window's pixels as they are on screen ("root": the screen)
//   e2e_probe pixels WINDOW X Y...   "R G B" of each pixel, window coordinates, one a line
//   e2e_probe pips X Y W H...       pips counted in each box of the screen, one count a line
//   e2e_probe names                  the stored player names, one a line
//   e2e_probe opponent               the stored computer opponent's strength, empty for none
//   e2e_probe scores                 the top ten, "row<TAB>name<TAB>score<TAB>date"
//   e2e_probe today                  today's date as the top ten writes it
//
// The store is found as the game finds it, through XDG_CONFIG_HOME.
#include <xcb/xcb.h>
#include <QImage>
#include <QString>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "../media/Pips.h"
#include "registry/Registry.h"
#include "store/HighScoreTable.h"
#include "store/Layout.h"
#include "store/TypedReads.h"

namespace {

QTextStream& out() {
  static QTextStream stream(stdout);
  return stream;
}

int fail(const QString& message) {
  QTextStream(stderr) << "e2e_probe: " << message << Qt::endl;
  return 2;
}

struct XConnection {
  XConnection() : c(xcb_connect(nullptr, nullptr)) {}
  ~XConnection() { xcb_disconnect(c); }
  bool ok() const { return xcb_connection_has_error(c) == 0; }
  xcb_connection_t* c;
};

template <typename T>
using TXReply = std::unique_ptr<T, decltype(&std::free)>;

// The window's visible contents. Xvfb keeps no backing store, so what lies
// off screen or under another window is what the screen shows there.
std::optional<QImage> GrabWindow(xcb_window_t window) {
  XConnection x;
  if (!x.ok()) return std::nullopt;
  TXReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(x.c, xcb_get_geometry(x.c, window), nullptr),
                                             &std::free);
  if (!geometry) return std::nullopt;
  TXReply<xcb_get_image_reply_t> image(
      xcb_get_image_reply(
          x.c, xcb_get_image(x.c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width, geometry->height, ~0u),
          nullptr),
      &std::free);
  if (!image || image->depth < 24) return std::nullopt;
  const int bytes = xcb_get_image_data_length(image.get());
  const int stride = geometry->height ? bytes / geometry->height : 0;
  if (stride < geometry->width * 4) return std::nullopt;
  // A 24- or 32-bit TrueColor Z pixmap on a little-endian server is BGRX.
  const QImage view(xcb_get_image_data(image.get()), geometry->width, geometry->height, stride, QImage::Format_RGB32);
  return view.copy();
}

xcb_window_t RootWindow() {
  XConnection x;
  return x.ok() ? xcb_setup_roots_iterator(xcb_get_setup(x.c)).data->root : 0;
}

std::optional<xcb_window_t> ParseWindow(const char* text) {
  if (std::strcmp(text, "root") == 0) {
    const xcb_window_t root = RootWindow();
    return root ? std::optional<xcb_window_t>(root) : std::nullopt;
  }
  char* end = nullptr;
  const unsigned long id = std::strtoul(text, &end, 0);
  if (!end || *end || id == 0) return std::nullopt;
  return static_cast<xcb_window_t>(id);
}

int Grab(const char* windowText, const char* file) {
  const auto window = ParseWindow(windowText);
  if (!window) return fail(QStringLiteral("not a window id: %1").arg(windowText));
  const auto image = GrabWindow(*window);
  if (!image) return fail(QStringLiteral("cannot read window %1").arg(windowText));
  if (!image->save(QString::fromLocal8Bit(file), "PNG")) return fail(QStringLiteral("cannot write %1").arg(file));
  return 0;
}

int Pixels(int argc, char** argv) {
  const auto window = ParseWindow(argv[2]);
  if (!window) return fail(QStringLiteral("not a window id: %1").arg(argv[2]));
  if (argc < 5 || (argc - 3) % 2) return fail(QStringLiteral("pixels takes pairs of coordinates"));
  const auto image = GrabWindow(*window);
  if (!image) return fail(QStringLiteral("cannot read window %1").arg(argv[2]));
  for (int i = 3; i + 1 < argc; i += 2) {
    const QPoint at(std::atoi(argv[i]), std::atoi(argv[i + 1]));
    if (!image->rect().contains(at)) return fail(QStringLiteral("pixel outside the window"));
    const QColor color = image->pixelColor(at);
    out() << color.red() << ' ' << color.green() << ' ' << color.blue() << '\n';
  }
  out().flush();
  return 0;
}

// Boxes in screen coordinates, as an accessibility client reports where a
// control lies: the root window holds what the screen shows there.
int PipsOnScreen(int argc, char** argv) {
  if (argc < 6 || (argc - 2) % 4) return fail(QStringLiteral("pips takes boxes of four numbers"));
  const xcb_window_t root = RootWindow();
  if (!root) return fail(QStringLiteral("no X server"));
  const auto screen = GrabWindow(root);
  if (!screen) return fail(QStringLiteral("cannot read the screen"));
  for (int i = 2; i + 3 < argc; i += 4) {
    const QRect box(std::atoi(argv[i]), std::atoi(argv[i + 1]), std::atoi(argv[i + 2]), std::atoi(argv[i + 3]));
    if (box.isEmpty() || !screen->rect().contains(box)) return fail(QStringLiteral("box outside the screen"));
    out() << CountPips(screen->copy(box)) << '\n';
  }
  out().flush();
  return 0;
}

int Names() {
  registry::TRegistry registry(registry::KEY_READ);
  if (!registry.OpenKeyReadOnly(kCurPlayerKey)) return fail(QStringLiteral("no CurPlayer key"));
  out() << ReadStringValue(registry, kPlayer1Value) << '\n' << ReadStringValue(registry, kPlayer2Value) << Qt::endl;
  return 0;
}

int Opponent() {
  registry::TRegistry registry(registry::KEY_READ);
  if (!registry.OpenKeyReadOnly(kCurPlayerKey)) return fail(QStringLiteral("no CurPlayer key"));
  out() << ReadStringValue(registry, kOpponentValue) << Qt::endl;
  return 0;
}

int Scores() {
  registry::TRegistry registry(registry::KEY_READ);
  if (!registry.OpenKeyReadOnly(kHighScoresKey)) return fail(QStringLiteral("no HighScores key"));
  const THighScoreTable table = ReadHighScoreTable(registry);
  for (int row = 1; row <= kHighScoreRows; ++row)
    out() << row << '\t' << table.At(row).Name << '\t' << table.At(row).Score << '\t' << table.At(row).Date << '\n';
  out().flush();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const QString command = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  if (command == QLatin1String("grab") && argc == 4) return Grab(argv[2], argv[3]);
  if (command == QLatin1String("pixels") && argc >= 3) return Pixels(argc, argv);
  if (command == QLatin1String("pips")) return PipsOnScreen(argc, argv);
  if (command == QLatin1String("names") && argc == 2) return Names();
  if (command == QLatin1String("scores") && argc == 2) return Scores();
  if (command == QLatin1String("opponent") && argc == 2) return Opponent();
  if (command == QLatin1String("today") && argc == 2) {
    out() << HighScoreDateText() << Qt::endl;
    return 0;
  }
  return fail(QStringLiteral(
      "usage: e2e_probe grab WINDOW FILE | pixels WINDOW X Y... | pips X Y W H... | names | opponent | scores | today"));
}
