// The tab "Графики".
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/views/graphs_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>
#include <climits>

#include "stats/framework/stat_context.h"
#include "stats/framework/statistics_session.h"
#include "stats/views/graphs_chart.h"
#include "stats/views/method_field.h"
#include "support/host.h"
#include "support/views/action_button.h"
#include "support/views/qt_text.h"

namespace numvex {

namespace {

// A tab that draws a chosen method's values over a chosen number of draws. Its controls are a
// length field, a method drop-down, a draw button and a marks box above a TGraphsChart.
// RefreshGraph asks the TDrawsGraph to refresh with the selected code and length, and passes its
// data to the chart only when that call returns true. The single action "DrawsGraphDraw" in a
// TActionTable drives both the button and the chart's context menu, and CanDraw enables it. Every
// command goes through Run, which guards it and then updates the action states.
constexpr const char* MethodKey = "DrawsGraphType";

}  // namespace

std::span<const TGraphsTab::TLine> TGraphsTab::ActionLines() {
  // The table is static, so the spans handed out stay valid. Its one line binds Draw as the
  // command and CanDraw as the enabled test.
  static constexpr TLine Lines[] = {
      {.Name = "DrawsGraphDraw",
       .Caption = QT_TRANSLATE_NOOP("numvex::TActionLine", "Обновить"),
       .Hint = QT_TRANSLATE_NOOP("numvex::TActionLine", "Построить графики по выбранным параметрам"),
       .Run = &TGraphsTab::Draw,
       .Enabled = &TGraphsTab::CanDraw},
  };
  return Lines;
}

TGraphsTab::TGraphsTab(TStatisticsSession& session, QWidget* parent)
    : QWidget(parent), FSession(session), FHost(session.Context().Host()), FGraph(session) {
  setObjectName("tsDrawsGraph");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* top = new QHBoxLayout;
  FLength = new QSpinBox(this);
  FLength->setObjectName("edDrawsGraphLen");
  FLength->setRange(1, INT_MAX);
  FLength->setValue(100);
  FLength->setToolTip(tr("Количество тиражей, использующихся для построения графиков"));
  FLength->setStatusTip(FLength->toolTip());
  FMethods = CreateMethodField(this, "cbDrawsGraphType", tr("Тип графика"));
  // The action table must exist before the button and the context menu, because both look up the
  // action by name.
  FActions = std::make_unique<TActionTable<TGraphsTab>>(*this, this, FHost, ActionLines(),
                                                        [this](const std::function<void()>& command) { Run(command); });
  auto* draw = new TActionButton(Action("DrawsGraphDraw"), this);
  draw->setObjectName("btnDrawsGraphDraw");
  FMarks = new QCheckBox(tr("Отображать метки на графике"), this);
  FMarks->setObjectName("cbDrawsGraphShowMarks");
  top->addWidget(FLength);
  top->addWidget(FMethods, 1);
  top->addWidget(draw);
  top->addWidget(FMarks);
  layout->addLayout(top);
  FChart = new TGraphsChart(this);
  // A right click shows the chart's own actions, which here is only the draw action.
  FChart->setContextMenuPolicy(Qt::ActionsContextMenu);
  FChart->addAction(Action("DrawsGraphDraw"));
  layout->addWidget(FChart, 1);
  // activated fires only on a choice made by the user, not when FillMethodField sets the index.
  connect(FMethods, &QComboBox::activated, this, &TGraphsTab::InputChanged);
  // Only Enter draws anew, not leaving the field: QSpinBox holds its range itself.
  connect(FLength, &QSpinBox::editingFinished, this, [this] {
    if (FLength->hasFocus()) InputChanged();
  });
  // The marks box switches labels on the chart directly, without computing anything.
  connect(FMarks, &QCheckBox::toggled, FChart, &TGraphsChart::SetMarksVisible);
}

TGraphsTab::~TGraphsTab() = default;

QAction* TGraphsTab::Action(const QString& name) const { return FActions->Action(name); }

void TGraphsTab::Run(const std::function<void()>& command) {
  RunCommandGuarded(FHost, command);
  // After each command the action states are re-evaluated with the host's idle state.
  UpdateActions(FHost.IsIdle());
}

void TGraphsTab::InputChanged() {
  // The actions are updated first, so isEnabled reflects the current draws and selection.
  UpdateActions(FHost.IsIdle());
  if (Action("DrawsGraphDraw")->isEnabled()) Run([this] { RefreshGraph(false); });
}

void TGraphsTab::FillMethodList(bool keepSelection) {
  // With keepSelection the current choice is read before FillMethodField clears the list.
  const QString chosen =
      keepSelection ? SelectedMethod() : StoredMethodCode(FSession.Context().LayoutStore(), MethodKey);
  // true limits the list to methods that have a graph.
  FillMethodField(FMethods, FSession.MethodEntries(), true, FSession.Preferences().Ordered, chosen);
  // Names, captions or the registry may have changed under the same code.
  FGraph.Invalidate();
}

QString TGraphsTab::SelectedMethod() const { return SelectedMethodCode(FMethods); }

bool TGraphsTab::SelectMethod(const QString& code) { return SelectMethodCode(FMethods, FSession.Registry(), code); }

void TGraphsTab::WriteLayout() const { StoreMethodCode(FSession.Context().LayoutStore(), MethodKey, FMethods); }

int TGraphsTab::Length() const { return FLength->value(); }

void TGraphsTab::SetLength(int length) { FLength->setValue(length); }

void TGraphsTab::RefreshGraph(bool force) {
  // An unset rule counts as shown.
  if (FShown && !FShown()) return;
  // The marks setting is applied on every refresh, including when Refresh reports nothing new.
  if (FGraph.Refresh(force, FromQt(SelectedMethod()), FLength->value())) FChart->Show(FGraph.Data());
  FChart->SetMarksVisible(FMarks->isChecked());
}

void TGraphsTab::Draw(const TLine&) { RefreshGraph(true); }

bool TGraphsTab::CanDraw(const TLine&) const {
  // Drawing needs at least one draw and a selected method; an empty list gives "" as the selected
  // code.
  return !FSession.Context().Draws().empty() && !SelectedMethod().isEmpty();
}

void TGraphsTab::UpdateActions(bool idle) { FActions->Update(idle); }

}  // namespace numvex
