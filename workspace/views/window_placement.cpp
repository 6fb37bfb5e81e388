// A window's placement in a section of the layout file.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/views/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "workspace/main_layout.h"

namespace numvex {

namespace {

// These defaults are used when there is no primary screen.
QSize ScreenSize(const QScreen* screen) { return screen ? screen->size() : QSize(1024, 768); }
int ScreenDensity(const QScreen* screen) { return screen ? qRound(screen->logicalDotsPerInch()) : 96; }

}  // namespace

bool RestoreWindowPlacement(QWidget* window, const TIniFile& layout, std::string_view section) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize size = ScreenSize(screen);
  const auto placement = ReadWindowPlacement(layout, section, size.width(), size.height());
  // A placement saved at another density is ignored, leaving the window where it is.
  if (!placement || placement->PixelsPerInch != ScreenDensity(screen)) return false;
  const auto& r = placement->NormPos;
  // The rect holds left, top, right and bottom. The height is kept at 200 pixels or more.
  window->setGeometry(r[0], r[1], r[2] - r[0], std::max(200, r[3] - r[1]));
  // Only the maximised state is reapplied; any other stored state leaves the window's state as it
  // is.
  if (ShowStateOf(placement->ShowCmd) == TShowState::Maximised) window->setWindowState(Qt::WindowMaximized);
  return true;
}

void StoreWindowPlacement(const QWidget* window, TIniFile& layout, std::string_view section) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize size = ScreenSize(screen);
  TWindowPlacement placement;
  // A maximised window stores its normal geometry, the size it returns to. The current geometry is
  // used only when that is invalid.
  const QRect r = window->normalGeometry().isValid() ? window->normalGeometry() : window->geometry();
  // Right and bottom are left+width and top+height, which Restore turns back into the same width
  // and height.
  placement.NormPos = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
  placement.ShowCmd = window->isMinimized() ? 2 : window->isMaximized() ? 3 : 1;
  placement.PixelsPerInch = ScreenDensity(screen);
  WriteWindowPlacement(layout, section, placement, size.width(), size.height());
}

}  // namespace numvex
