#pragma once

#include <string>
#include <vector>

// The days survived of one strategy's runs, and their median as the table prints it.
struct PlotSeries {
  std::string strategy;
  std::vector<int> days;
  int median = 0;
};

// A histogram of days survived per strategy as one SVG picture: a row of bars per strategy over a shared
// day axis, each row scaled to its own tallest bar, its median marked by a line and a label.
std::string daysHistogramSvg(const std::vector<PlotSeries>& series, const std::string& title);
