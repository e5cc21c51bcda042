// A side-car file in plain ASCII is read in its bytes, any other through its decoded text: both
// ways must give the same list, the same reports of what was not read and the same file saved.
// The same lines with a UTF-8 mark take the text's way, so each case is read both ways and compared.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/case_label.h"
#include "support/panel_fixture.h"

namespace {

struct LinesCase {
  const char* label;
  // The lines after the header, with G1, G2 and G3 for the three assemblies' GUIDs.
  std::string lines;
};

class SidecarBytes : public torv_test::PanelFixture, public ::testing::WithParamInterface<LinesCase> {
 protected:
  // What a user sees of the file opened: the rows, every message, and the file a save writes.
  std::string read_as_user_sees_it(const std::string& content) {
    torv_test::write_file(folder_file("opened.batching.csv"), content);
    const std::size_t messages_before = state().desktop.messages.size();
    run_session("answer open " + folder_file("opened.batching.csv").string() + "\npanel batch open\n");
    std::string seen = panel_rows("batch");
    for (std::size_t i = messages_before; i < state().desktop.messages.size(); ++i)
      seen += state().desktop.messages[i] + "\n";
    // A file not read whole makes the save ask; an answer no question took must not answer the
    // next reading's.
    run_session("answer yes\nanswer save " + folder_file("saved.batching.csv").string() + "\npanel batch save\n");
    state().desktop.answers.clear();
    return seen + "saved:\n" + torv_test::read_file(folder_file("saved.batching.csv"));
  }

  std::string with_guids(std::string text) {
    const std::vector<std::pair<std::string, std::string>> marks = {
        {"G1", guid_of("Assembly 1")}, {"G2", guid_of("Assembly 2")}, {"G3", guid_of("Assembly 3")}};
    for (const auto& [mark, guid] : marks) {
      for (std::size_t at = 0; (at = text.find(mark, at)) != std::string::npos; at += guid.size())
        text.replace(at, mark.size(), guid);
    }
    return text;
  }
};

TEST_P(SidecarBytes, ReadTheSameAsTheirText) {
  load_model("storeys=1,assemblies=3,values=A");
  run_session("click Batches\n");
  const std::string content = "IFC GUID,BATCH\r\n" + with_guids(GetParam().lines);
  const std::string as_bytes = read_as_user_sees_it(content);
  const std::string as_text = read_as_user_sees_it("\xEF\xBB\xBF" + content);
  EXPECT_EQ(as_bytes, as_text);
  // Each case names at least one category, so that an empty reading cannot pass for a match.
  EXPECT_NE(as_bytes.rfind("No batch\t"), 0u) << as_bytes;
}

// Names that take turns, more of them than the reader remembers at once, some alike in length and
// letters: each line must still reach its own category.
std::string names_in_turn() {
  std::string lines;
  for (int round = 0; round < 3; ++round) {
    for (int k = 0; k < 90; ++k) {
      const std::string guid = k % 3 == 0 ? "G1" : k % 3 == 1 ? "G2" : "G3";
      lines += guid + ",Lot " + std::to_string(k) + (k % 2 == 0 ? "a" : "b") + "\r\n";
    }
  }
  return lines;
}

// The comparison above cannot see a fault both ways share: here each line's category is known.
TEST_F(SidecarBytes, NamesInTurnEachReachTheirOwnCategory) {
  load_model("storeys=1,assemblies=3,values=A");
  torv_test::write_file(sidecar("batching"), "IFC GUID,BATCH\r\n" + with_guids(names_in_turn()));
  run_session("click Batches\n");
  std::set<std::string> rows;
  std::istringstream printed(panel_rows("batch"));
  for (std::string row; std::getline(printed, row);) {
    if (row.starts_with("Lot ")) rows.insert(row);
  }
  // The last line of each assembly decides: Lot 87b, Lot 88a and Lot 89b.
  std::set<std::string> expected;
  for (int k = 0; k < 90; ++k)
    expected.insert("Lot " + std::to_string(k) + (k % 2 == 0 ? "a" : "b") + "\t" + (k >= 87 ? "1" : "0") + "\tnone");
  EXPECT_EQ(rows, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SidecarBytes,
    ::testing::Values(LinesCase{"cr_lf", "G1,A\r\nG2,B\r\nG3,B\r\n"}, LinesCase{"lf", "G1,A\nG2,B\nG3,B\n"},
                      LinesCase{"cr", "G1,A\rG2,B\rG3,B\r"}, LinesCase{"mixed_ends", "G1,A\r\nG2,B\nG3,C\r"},
                      LinesCase{"no_end_at_the_end", "G1,A\r\nG2,B"},
                      LinesCase{"cr_cr_lf", "G1,A\r\r\nG2,B\r\r\n"},
                      LinesCase{"blanks_around_fields", " G1 ,\tA \r\n\tG2\t, B\r\n"},
                      LinesCase{"stop_and_lines_after", "G1,A\r\nno comma\r\nG2,B\r\n\r\n \r\nG3,C\r\n"},
                      LinesCase{"blank_line_stops", "G1,A\r\n\r\nG2,B\r\n"},
                      LinesCase{"quote_in_guid", "G1,A\r\n\"G2\",B\r\nG3,C\r\n"},
                      LinesCase{"empty_name_and_empty_guid", "G1,\r\n,Empty lot\r\nG2,B\r\n"},
                      LinesCase{"last_line_decides", "G1,A\r\nG1,B\r\nG2,A\r\nG1,C\r\n"},
                      LinesCase{"absent_objects", "Absent1,A\r\nG1,A\r\nAbsent2,B\r\nAbsent1,B\r\n"},
                      LinesCase{"second_comma_in_name", "G1,A,extra\r\nG2,B\r\n"},
                      LinesCase{"control_characters", "G1\x01,A\x1f\r\nG2,\x7f" "B\r\n"},
                      LinesCase{"names_in_turn", names_in_turn()}),
    torv_test::CaseLabel());

}  // namespace
