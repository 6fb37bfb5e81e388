// The point marker of the statistics charts' value lines.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

namespace numvex {

/// A small square of size × size pixels in the line's green with a fuchsia outline.
inline QImage GreenPointMarker(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(QColor(0x00, 0x80, 0x00));
  QPainter painter(&image);
  painter.setPen(QColor(0xFF, 0x00, 0xFF));
  painter.drawRect(0, 0, size - 1, size - 1);
  return image;
}

}  // namespace numvex
