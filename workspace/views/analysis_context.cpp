// What the analysis tabs share.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/views/analysis_context.h"

#include <QSpinBox>
#include <climits>

#include "stats/framework/statistics_session.h"
#include "support/views/qt_text.h"
#include "workspace/number_filter.h"
#include "workspace/workspace.h"

namespace numvex {

void FilterFromTab(const TAnalysisContext& context, const QWidget* tab, const std::vector<int>& numbers, bool exclude) {
  // The tab's caption becomes the name of the filter. The selected numbers and the keep/remove
  // choice go to FilterByNumbers together with the statistics registry.
  FilterByNumbers(context.Statistics.Registry(), context.Workspace, numbers, FromQt(context.Caption(tab)), exclude);
}

bool CanFilterFromTab(const TAnalysisContext& context, const QWidget* tab, bool selectionFits) {
  // All three conditions must hold: the tab is shown, the list has at least one combination, and
  // the caller judges that the selection fits.
  return context.Shown(tab) && context.Workspace.Combs().CombCount() > 0 && selectionFits;
}

QSpinBox* NewLengthField(QWidget* parent, const QString& name, const QString& hint) {
  auto* field = new QSpinBox(parent);
  field->setObjectName(name);
  // The lower bound of 1 keeps a window length positive.
  field->setRange(1, INT_MAX);
  field->setToolTip(hint);
  field->setStatusTip(hint);
  return field;
}

}  // namespace numvex
