#pragma once
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

// Reading the picture files beside the executable.
namespace media {

// The picture in the file, or a null image when the file is missing, cannot
// be decoded or is cut short. The format is taken from the contents.
QImage ReadPicture(const QString& fileName);

// The same, made to fit the box (its proportions kept, never enlarged), for
// a picture that is shown smaller than its file: it is decoded at that size
// where the format allows, and only that size is kept. An invalid box: the
// picture as the file is.
QImage ReadPicture(const QString& fileName, const QSize& box);

// Starts decoding the pictures on threads of their own, so that the windows
// being built meanwhile need not wait for them. The next ReadPicture of each
// name, for the same box, takes the result; later ones read the file again.
struct TPictureRequest {
  QString fileName;
  QSize box;  // as ReadPicture(fileName, box) will ask for it
};
void PrefetchPictures(const std::vector<TPictureRequest>& requests);
void PrefetchPictures(const QStringList& fileNames);  // each as the file is

// A button glyph from a bitmap file, its background made transparent: the
// background is whatever colour the bottom-left pixel has (white in ours).
// A file that cannot be read gives a null pixmap.
QPixmap LoadGlyph(const QString& fileName);

// Every picture may have a variant for twice the pixel density beside it,
// named "name@2x.ext" for "name.ext".
QString DoubleDensityName(const QString& fileName);

// A button glyph for screens of any density: LoadGlyph of the file and of its
// @2x variant, when that can be read. Null when the file itself cannot be.
QIcon LoadGlyphIcon(const QString& fileName);

// A picture with transparency of its own, as a glyph: the file and its @2x
// variant, both taken whatever the density of the screen at hand, so that
// the glyph stays sharp on a denser screen the window is later moved to.
QIcon ReadIcon(const QString& fileName);

// The picture for a screen of the given device pixel ratio: on a screen
// denser than 1, the @2x variant (device pixel ratio 2) when it can be read,
// else the file itself. Null when neither can be read.
QPixmap ReadPixmap(const QString& fileName, qreal screenRatio);

}  // namespace media
