// The graph window of the charts.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/views/form_graph.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLegend>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "support/views/qt_text.h"

namespace numvex {

namespace {

// Edge length in pixels of each point marker; the points of a series are drawn as 3 × 3 squares.
constexpr qreal PointSize = 3;

}  // namespace

TFormGraph::TFormGraph(QWidget* parent, const QString& title, const std::vector<TGraphSeries>& series)
    : QDialog(parent, Qt::Tool) {
  setObjectName("TFormGraph");
  setWindowTitle(title);
  setSizeGripEnabled(true);
  auto* layout = new QVBoxLayout(this);
  FChart = new QChartView(this);
  FChart->setRenderHint(QPainter::Antialiasing);
  FChart->chart()->legend()->setAlignment(Qt::AlignBottom);
  layout->addWidget(FChart, 1);
  FShowMarks = new QCheckBox(tr("Отображать метки на графиках"), this);
  FShowMarks->setObjectName("cbShowMarks");
  FShowMarks->setChecked(true);
  layout->addWidget(FShowMarks);
  // Graphs whose titles match regardless of letter case share one line: their points are appended
  // to the series made for the first of them.
  for (const TGraphSeries& graph : series) {
    QLineSeries* line = SeriesFor(graph);
    for (const auto& [x, y] : graph.Points) line->append(x, y);
  }
  // Runs after every series exists, because AddAxes attaches the axes only to the series already
  // in FSeries.
  AddAxes(series);
  connect(FShowMarks, &QCheckBox::toggled, this, &TFormGraph::ShowMarksChanged);
  resize(760, 480);
}

// One value axis per direction over the range of all points, a little wider so no point sits on the frame.
void TFormGraph::AddAxes(const std::vector<TGraphSeries>& series) {
  qreal left = 0, right = 0, bottom = 0, top = 0;
  // The first point sets all four bounds; with no points at all they stay 0 and the axes span -0.5
  // to 0.5.
  bool any = false;
  for (const TGraphSeries& graph : series)
    for (const auto& [x, y] : graph.Points) {
      left = any ? std::min(left, x) : x;
      right = any ? std::max(right, x) : x;
      bottom = any ? std::min(bottom, y) : y;
      top = any ? std::max(top, y) : y;
      any = true;
    }
  // Margins are 5% of the x span and 8% of the y span, at least 0.5 each; e.g. x 1..11 gives dx
  // 0.5 (range 0.5..11.5) and y 0..100 gives dy 8 (range -8..108), both before nice numbers round
  // them.
  const qreal dx = std::max<qreal>((right - left) * 0.05, 0.5), dy = std::max<qreal>((top - bottom) * 0.08, 0.5);
  auto* axisX = new QValueAxis(this);
  auto* axisY = new QValueAxis(this);
  axisX->setRange(left - dx, right + dx);
  axisY->setRange(bottom - dy, top + dy);
  axisX->applyNiceNumbers();
  axisY->applyNiceNumbers();
  // The x labels are printed without decimals.
  axisX->setLabelFormat(QStringLiteral("%.0f"));
  FChart->chart()->addAxis(axisX, Qt::AlignBottom);
  FChart->chart()->addAxis(axisY, Qt::AlignLeft);
  for (QLineSeries* line : FSeries) {
    line->attachAxis(axisX);
    line->attachAxis(axisY);
  }
}

QLineSeries* TFormGraph::SeriesFor(const TGraphSeries& graph) {
  const QString title = ToQt(graph.Title);
  // A found series keeps its own colour, point and mark settings; those of the later graph are not
  // applied.
  for (QLineSeries* line : FSeries)
    if (line->name().compare(title, Qt::CaseInsensitive) == 0) return line;
  auto* line = new QLineSeries(this);
  line->setName(title);
  QPen pen = line->pen();
  // A negative Color keeps the pen colour the chart chose.
  if (graph.Color >= 0) pen.setColor(QColor::fromRgb(static_cast<QRgb>(graph.Color)));
  pen.setWidth(2);
  line->setPen(pen);
  line->setPointsVisible(!graph.LineOnly);
  line->setMarkerSize(PointSize);
  if (graph.Marks) {
    // Marks show the value itself, without a frame.
    line->setPointLabelsFormat(QStringLiteral("@yPoint"));
    line->setPointLabelsVisible(true);
    line->setPointLabelsClipping(false);
    // Only series kept in FMarked follow the checkbox in ShowMarksChanged.
    FMarked.push_back(line);
  }
  FChart->chart()->addSeries(line);
  FSeries.push_back(line);
  return line;
}

void ShowGraphWindow(QWidget* parent, const QString& title, const std::vector<TGraphSeries>& series) {
  // The window lives on the stack, so it is destroyed as soon as exec returns.
  TFormGraph window(parent, title, series);
  window.exec();
}

void TFormGraph::ShowMarksChanged() {
  for (QLineSeries* line : FMarked) line->setPointLabelsVisible(FShowMarks->isChecked());
}

}  // namespace numvex
