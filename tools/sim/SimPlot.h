#pragma once

#include <map>
#include <string>
#include <vector>

// How many of one strategy's runs survived each number of days, and their median as the table prints it.
struct PlotSeries {
  std::string strategy;
  std::map<int, long long> runsByDays;
  int median = 0;
};

// A histogram of days survived per strategy as one SVG picture: a row of bars per strategy over a shared
// day axis whose label gives the bars' width in days, each row scaled to its own tallest bar (its count axis
// says how many runs that is), its median marked by a line and a label.
std::string daysHistogramSvg(const std::vector<PlotSeries>& series, const std::string& title);
