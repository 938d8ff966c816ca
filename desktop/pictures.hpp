#pragma once
// The program's own pictures, drawn with QPainter: the program icon, the
// catalogue tiles, the link tiles and the frame buttons. One style for all:
// a rounded tile in the page's colour with a white drawing of the module.
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include "app/catalogue.hpp"

namespace qv {

QColor pageColour(int page);
QIcon programIcon();
QPixmap programPixmap(int size);
QPixmap cataloguePicture(Picture picture, const QString& badge, int page, int size);
QPixmap linkPicture(const QString& text, int index, int size);

enum class FrameButton { Minimise, Maximise, Close, Skin };
QIcon frameIcon(FrameButton button);

}  // namespace qv
