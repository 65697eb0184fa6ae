/*
 * Draws an SVG by joining strings, with one row of bars per series. daysHistogramSvg finds the
 * longest run of all the series, derives one Axis from it and hands that to row() for each series,
 * so that bars, medians and ticks line up across rows. Heights are not shared: each row counts its
 * own bins. Titles and strategy names pass through htmlEscaped, since they land inside markup.
 */
#include "tools/sim/SimPlot.h"

#include <algorithm>
#include <cstdio>

#include "tools/HtmlEscaped.h"

namespace {
// The layout, in SVG units. Rows repeat every kRowHeight + kRowGap = 130, so the first starts at
// 50 and the second at 180.
constexpr int kWidth = 900;
constexpr int kLeft = 140;
constexpr int kRight = 30;
constexpr int kTop = 50;
constexpr int kRowHeight = 110;
// Of a row's height, what its tallest bar takes; the rest keeps the median's label clear.
constexpr int kBarRoom = kRowHeight - 16;
constexpr int kRowGap = 20;
constexpr int kAxisHeight = 50;
constexpr int kTargetBins = 60;
constexpr int kTargetTicks = 10;
constexpr const char* kBarColour = "#4a7bb7";
constexpr const char* kMedianColour = "#d0402b";

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// 1, 2 or 5 times a power of ten, so that about `target` steps cover `span`.
int niceStep(int span, int target) {
  // Tries 1, 2, 5, 10, 20 and so on and returns the first step with which `target` steps reach
  // `span`. For span 251 and target 60, steps 1 and 2 reach only 60 and 120, and 5 reaches 300.
  // `target` must be above zero, or no step would do.
  int step = 1;
  while (true) {
    for (int factor : {1, 2, 5}) {
      if (step * factor * target >= span) return step * factor;
    }
    step *= 10;
  }
}

// Maps days to x for the whole picture, with day 0 at kLeft. Both members must be above zero, as
// xOf divides by their product.
struct Axis {
  int binWidth;
  int bins;
  double xOf(double day) const {
    const double plotWidth = kWidth - kLeft - kRight;
    return kLeft + day / (binWidth * bins) * plotWidth;
  }
};

std::string row(const PlotSeries& series, const Axis& axis, int top) {
  std::vector<long long> counts(static_cast<size_t>(axis.bins), 0);
  long long runs = 0;
  for (const auto& [day, count] : series.runsByDays) {
    // With binWidth 5, day 12 goes to bin 2. The clamp keeps the index inside `counts` for days
    // past either end.
    const int bin = std::clamp(day / axis.binWidth, 0, axis.bins - 1);
    counts[static_cast<size_t>(bin)] += count;
    runs += count;
  }
  // At least 1, so the count axis of a series without runs reads 0 to 1 instead of 0 twice.
  const long long tallest = std::max(1LL, *std::max_element(counts.begin(), counts.end()));
  const int bottom = top + kRowHeight;

  std::string svg = "<g class=\"strategy\">\n";
  svg += "<text x=\"" + std::to_string(kLeft - 10) + "\" y=\"" + std::to_string(top + kRowHeight / 2) +
         "\" text-anchor=\"end\" font-size=\"15\">" + tools::htmlEscaped(series.strategy) + "</text>\n";
  svg += "<text x=\"" + std::to_string(kLeft - 10) + "\" y=\"" + std::to_string(top + kRowHeight / 2 + 18) +
         "\" text-anchor=\"end\" font-size=\"11\" fill=\"#666\">" + std::to_string(runs) + " runs</text>\n";
  svg += "<line x1=\"" + std::to_string(kLeft) + "\" y1=\"" + std::to_string(bottom) + "\" x2=\"" +
         std::to_string(kWidth - kRight) + "\" y2=\"" + std::to_string(bottom) + "\" stroke=\"#999\"/>\n";
  // The row's count axis: from none at its foot to its tallest bar, the scale of this row alone.
  const int tallestY = bottom - kBarRoom;
  svg += "<line class=\"count-axis\" x1=\"" + std::to_string(kLeft) + "\" y1=\"" + std::to_string(tallestY) +
         "\" x2=\"" + std::to_string(kLeft) + "\" y2=\"" + std::to_string(bottom) + "\" stroke=\"#999\"/>\n";
  for (const auto& [count, y] : {std::pair{0LL, bottom}, std::pair{tallest, tallestY}}) {
    svg += "<text class=\"count\" x=\"" + std::to_string(kLeft - 3) + "\" y=\"" + std::to_string(y + 4) +
           "\" text-anchor=\"end\" font-size=\"10\" fill=\"#666\">" + std::to_string(count) + "</text>\n";
  }
  for (int bin = 0; bin < axis.bins; ++bin) {
    const long long count = counts[static_cast<size_t>(bin)];
    if (count == 0) continue;
    const double x = axis.xOf(bin * axis.binWidth);
    const double width = axis.xOf((bin + 1) * axis.binWidth) - x;
    // A count half the tallest gives 0.5 * 94 = 47. SVG's y grows downwards, so the bar starts at
    // bottom - height.
    const double height = static_cast<double>(count) / tallest * kBarRoom;
    // One unit stays free between neighbouring bars, but no bar gets thinner than 1. The title
    // shows as a tooltip: bin 2 of width 5 reads "10-14 days".
    svg += "<rect class=\"bar\" x=\"" + number(x) + "\" y=\"" + number(bottom - height) + "\" width=\"" +
           number(std::max(1.0, width - 1.0)) + "\" height=\"" + number(height) + "\" fill=\"" + kBarColour +
           "\"><title>" + std::to_string(bin * axis.binWidth) + "-" + std::to_string((bin + 1) * axis.binWidth - 1) +
           " days: " + std::to_string(count) + " runs</title></rect>\n";
  }
  // Day d covers d to d + 1 on the axis, so the half puts the line in the middle of the median's
  // day.
  const double medianX = axis.xOf(series.median + 0.5);
  svg += "<line class=\"median\" x1=\"" + number(medianX) + "\" y1=\"" + std::to_string(top) + "\" x2=\"" +
         number(medianX) + "\" y2=\"" + std::to_string(bottom) + "\" stroke=\"" + kMedianColour +
         "\" stroke-width=\"2\" stroke-dasharray=\"5,3\"/>\n";
  svg += "<text x=\"" + number(medianX + 5) + "\" y=\"" + std::to_string(top + 12) + "\" font-size=\"12\" fill=\"" +
         kMedianColour + "\">median " + std::to_string(series.median) + "</text>\n";
  return svg + "</g>\n";
}
}  // namespace

std::string daysHistogramSvg(const std::vector<PlotSeries>& series, const std::string& title) {
  // Starting at 1 gives the axis a length even without series or runs.
  int longest = 1;
  for (const PlotSeries& one : series) {
    if (!one.runsByDays.empty()) longest = std::max(longest, one.runsByDays.rbegin()->first);
  }
  const int binWidth = niceStep(longest + 1, kTargetBins);
  // With longest 250 the bins are 5 days wide and (250 + 5) / 5 = 51 in number, covering days 0 to
  // 254, so the longest run falls in the last bin.
  const Axis axis{binWidth, (longest + binWidth) / binWidth};
  const int rows = static_cast<int>(series.size());
  // The last row is followed by a gap too, so axisTop - kRowGap below is that row's foot, where
  // the tick marks hang.
  const int axisTop = kTop + rows * (kRowHeight + kRowGap);
  const int height = axisTop + kAxisHeight;

  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kWidth) + "\" height=\"" +
                    std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(kWidth) + " " +
                    std::to_string(height) + "\" font-family=\"sans-serif\">\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  svg += "<text x=\"" + std::to_string(kWidth / 2) + "\" y=\"30\" text-anchor=\"middle\" font-size=\"18\">" +
         tools::htmlEscaped(title) + "</text>\n";
  for (int i = 0; i < rows; ++i) svg += row(series[static_cast<size_t>(i)], axis, kTop + i * (kRowHeight + kRowGap));

  const int span = axis.binWidth * axis.bins;
  const int tickStep = niceStep(span, kTargetTicks);
  // For a span of 255 the step is 50, so labels stand at 0, 50 and on to 250.
  for (int day = 0; day <= span; day += tickStep) {
    const std::string x = number(axis.xOf(day));
    svg += "<line x1=\"" + x + "\" y1=\"" + std::to_string(axisTop - kRowGap) + "\" x2=\"" + x + "\" y2=\"" +
           std::to_string(axisTop - kRowGap + 5) + "\" stroke=\"#999\"/>\n";
    svg += "<text x=\"" + x + "\" y=\"" + std::to_string(axisTop) + "\" text-anchor=\"middle\" font-size=\"12\">" +
           std::to_string(day) + "</text>\n";
  }
  svg += "<text x=\"" + std::to_string((kLeft + kWidth - kRight) / 2) + "\" y=\"" + std::to_string(axisTop + 25) +
         "\" text-anchor=\"middle\" font-size=\"13\">days survived (bars of " + std::to_string(axis.binWidth) +
         (axis.binWidth == 1 ? " day" : " days") + "; heights in runs, each row to its own scale)</text>\n";
  return svg + "</svg>\n";
}
