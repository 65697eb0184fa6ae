/*
 * Checks the plot of simulated days by parsing its SVG as XML and looking at elements, texts and
 * positions. Two tests call daysHistogramSvg on small hand-made counts; the other two run the
 * simulator through runTool and look at the file it writes or the error it prints. The searching
 * is done by all(), which returns elements in document order, so the front, back and indexed
 * lookups depend on the order in which the plot writes its parts.
 */
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/kit/TempFolder.h"
#include "tests/tools/RunTool.h"
#include "tools/sim/SimPlot.h"

namespace {

// The elements of one kind anywhere under an element, in document order.
void collect(const tinyxml2::XMLElement* element, const std::string& name,
             std::vector<const tinyxml2::XMLElement*>& found) {
  for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
    // A child is added before its own descendants are searched, which is what gives document
    // order. The starting element itself is not a candidate.
    if (name == child->Name()) found.push_back(child);
    collect(child, name, found);
  }
}

// The pointers belong to the parsed document and are valid only while it lives. A null ofClass
// keeps every element of the name.
std::vector<const tinyxml2::XMLElement*> all(const tinyxml2::XMLElement* element, const std::string& name,
                                             const char* ofClass = nullptr) {
  std::vector<const tinyxml2::XMLElement*> found;
  collect(element, name, found);
  if (!ofClass) return found;
  std::vector<const tinyxml2::XMLElement*> kept;
  for (const tinyxml2::XMLElement* e : found) {
    const char* value = e->Attribute("class");
    // The whole attribute has to match, so "count" does not also pick "count-axis"; an element
    // without a class is dropped.
    if (value && std::string(value) == ofClass) kept.push_back(e);
  }
  return kept;
}

TEST(SimPlot, DrawsABarPerFilledBinAndAMedianLinePerStrategy) {
  // Each strategy is a name, pairs of day and number of runs, and the median. The title's angle
  // brackets must be escaped in the SVG, or its bracketed word would open an element and the parse
  // would fail.
  const std::string svg =
      daysHistogramSvg({{"a&b", {{1, 2}, {2, 1}, {30, 1}}, 1}, {"never-eat", {{3, 2}}, 3}}, "Days <survived>");
  tinyxml2::XMLDocument document;
  ASSERT_EQ(document.Parse(svg.c_str()), tinyxml2::XML_SUCCESS) << svg;
  const tinyxml2::XMLElement* root = document.RootElement();
  ASSERT_STREQ(root->Name(), "svg");

  const auto rows = all(root, "g", "strategy");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(all(rows[0], "rect", "bar").size(), 3u) << "days 1, 2 and 30 in bins of one day";
  EXPECT_EQ(all(rows[1], "rect", "bar").size(), 1u);
  EXPECT_STREQ(all(rows[0], "text").front()->GetText(), "a&b");
  // The runs are the sum of the row's counts: 2 + 1 + 1.
  EXPECT_STREQ(all(rows[0], "text")[1]->GetText(), "4 runs");
  // Thirty-one one-day bins over the 730 points between the margins; the median's line at the middle of day 1.
  const auto medians = all(rows[0], "line", "median");
  ASSERT_EQ(medians.size(), 1u);
  // A bin is 730 / 31 = 23.55 points wide and day 0 has the first, so the middle of day 1 is 1.5
  // bins or 35.3 points in; from a left edge at 140 that makes 175.3.
  EXPECT_STREQ(medians[0]->Attribute("x1"), "175.3");
  EXPECT_STREQ(all(rows[1], "text").back()->GetText(), "median 3");
  EXPECT_STREQ(all(root, "text").front()->GetText(), "Days <survived>");

  // Each row's count axis runs from 0 to its tallest bar; the day axis says how wide a bar is.
  const auto counts = all(rows[0], "text", "count");
  ASSERT_EQ(counts.size(), 2u);
  EXPECT_STREQ(counts[0]->GetText(), "0");
  EXPECT_STREQ(counts[1]->GetText(), "2");
  EXPECT_EQ(all(rows[0], "line", "count-axis").size(), 1u);
  EXPECT_NE(std::string(all(root, "text").back()->GetText()).find("bars of 1 day"), std::string::npos);
}

TEST(SimPlot, WideRangesGetWiderBarsAndSaySo) {
  const std::string svg = daysHistogramSvg({{"long", {{1, 1}, {250, 1}}, 1}}, "t");
  tinyxml2::XMLDocument document;
  ASSERT_EQ(document.Parse(svg.c_str()), tinyxml2::XML_SUCCESS) << svg;
  EXPECT_NE(std::string(all(document.RootElement(), "text").back()->GetText()).find("bars of 5 days"),
            std::string::npos);
}

TEST(SimPlot, TheSimulatorWritesOneRowPerComparedStrategy) {
  kit::TempFolder folder;
  const std::string file = folder.file("balance.svg");
  const tools_test::ToolRun run = tools_test::runTool("mirelo4-sim", {"--runs", "50", "--plot", file});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  tinyxml2::XMLDocument document;
  ASSERT_EQ(document.LoadFile(file.c_str()), tinyxml2::XML_SUCCESS);
  const auto rows = all(document.RootElement(), "g", "strategy");
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_STREQ(all(rows[0], "text").front()->GetText(), "always-eat");
  EXPECT_STREQ(all(rows[3], "text").front()->GetText(), "below:30+lower");
  EXPECT_STREQ(all(rows[4], "text").front()->GetText(), "below:30+other");
  EXPECT_STREQ(all(rows[6], "text").front()->GetText(), "never-eat");
  // The table printed beside the plot has a line for every strategy drawn.
  ASSERT_NE(run.output.find("the plotted strategies, 50 runs each"), std::string::npos) << run.output;
  // The newline ties a name to the start of a line, and the space after below:30 keeps it from
  // being satisfied by below:30+lower or below:30+other.
  for (const char* strategy :
       {"always-eat", "below:50", "below:30 ", "below:30+lower", "below:30+other", "below:10", "never-eat"}) {
    EXPECT_NE(run.output.find(std::string("\n") + strategy), std::string::npos) << strategy << " in\n" << run.output;
  }
}

TEST(SimPlot, AnUnwritablePlotFileFailsSayingSo) {
  const tools_test::ToolRun run =
      tools_test::runTool("mirelo4-sim", {"--runs", "5", "--plot", "/nonexistent-folder/balance.svg"});
  EXPECT_EQ(run.exitCode, 2);
  // runTool merges standard error into the output, so the message is found whichever stream
  // carries it.
  EXPECT_NE(run.output.find("cannot write the plot to /nonexistent-folder/balance.svg"), std::string::npos)
      << run.output;
}
}  // namespace
