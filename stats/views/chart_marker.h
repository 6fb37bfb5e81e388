// The point markers of the charts' value lines: a filled square with an outline of another colour.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

namespace numvex {

/// A small square of size × size pixels filled with fill and outlined in outline.
inline QImage PointMarker(int size, const QColor& fill, const QColor& outline) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(fill);
  QPainter painter(&image);
  painter.setPen(outline);
  painter.drawRect(0, 0, size - 1, size - 1);
  return image;
}

/// The marker of a green value line: a fuchsia outline.
inline QImage GreenPointMarker(int size) {
  return PointMarker(size, QColor(0x00, 0x80, 0x00), QColor(0xFF, 0x00, 0xFF));
}

}  // namespace numvex
