#pragma once
#include <QImage>
#include <QString>

namespace zandrel {

// Reads a pad picture to be drawn over black. A picture of at most 256
// colours (every skin, as skins are GIFs) is kept with one byte a pixel: a
// quarter of the memory, drawn with the very same colours. Transparent
// parts are black, as they show. A null image when it cannot be read.
QImage ReadSkinPicture(const QString& path);

}  // namespace zandrel
