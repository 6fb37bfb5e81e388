// The method description window "Описание методики расчета".
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace numvex {

/// Shows the description of a method in its modal window; with a hook set, the hook receives the
/// text instead (tests).
void ShowMethodHelpWindow(QWidget* parent, const QString& text, const std::function<void(const QString&)>& hook = {});

}  // namespace numvex
