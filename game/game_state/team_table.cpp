/*
 * Turns comma-separated team text into rows of strings and judges whether they can be used.
 * Splitting refuses nothing, so checkTeamTable has to pass before code indexes columns or relies
 * on the numbers. It stops at the first fault, whereas unknownKitColours gathers every unknown
 * colour in a separate list. Fields keep their blanks and carriage returns; the number parser and
 * skinMixOf deal with these themselves.
 */
#include "game/game_state/team_table.h"

#include <cctype>

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "game/appearance/my_color_table.h"

namespace sh {
namespace {

// The cup draw takes a key below strength * 100 as a 32-bit integer.
constexpr int kMaxStrength = std::numeric_limits<std::int32_t>::max() / 100;

bool isBlank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Empty pieces are kept so that column positions hold: "a,,b" gives three pieces, and an empty
// text gives one empty piece.
std::vector<std::string> splitAt(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// Writes a carriage return as a visible \r, since a raw one would garble the message it is meant
// to explain.
std::string quoted(const std::string& field) {
  std::string out = "\"";
  for (char c : field) {
    if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

TeamTableProblem problemAt(size_t rowIndex, int column, std::string message) {
  return {static_cast<int>(rowIndex) + 1, column, std::move(message)};
}

std::optional<TeamTableProblem> checkRow(const TeamRow& row, size_t rowIndex) {
  // Must come first, because the checks below index the row without bounds tests. The reported
  // column is the row's size, which is the index of the first missing column.
  if (row.size() < static_cast<size_t>(kTeamColumns)) {
    return problemAt(
        rowIndex, static_cast<int>(row.size()),
        "row has " + std::to_string(row.size()) + " columns, " + std::to_string(kTeamColumns) + " needed");
  }
  const std::string& strengthText = row[kTeamStrengthColumn];
  const std::optional<int> strength = parseTeamInt(strengthText);
  if (!strength || *strength < 0) {
    return problemAt(rowIndex, kTeamStrengthColumn,
                     "strength " + quoted(strengthText) + " is not a non-negative integer");
  }
  // The limit is 2147483647 / 100 = 21474836. Times 100 that is 2147483600, which still fits 32
  // bits; 21474837 would not.
  if (*strength > kMaxStrength) {
    return problemAt(rowIndex, kTeamStrengthColumn,
                     "strength " + quoted(strengthText) + " is above " + std::to_string(kMaxStrength));
  }
  const std::string& availability = row[kTeamAvailabilityColumn];
  // An unlocked team needs no unlock condition, so its statistic and amount columns are not
  // examined. The word is compared exactly, without trimming.
  if (availability == "Unlocked") return std::nullopt;
  if (availability != "Locked") {
    return problemAt(rowIndex, kTeamAvailabilityColumn,
                     "availability " + quoted(availability) + " is neither \"Locked\" nor \"Unlocked\"");
  }
  const std::string& statText = row[kTeamUnlockStatColumn];
  const std::optional<int> stat = parseTeamInt(statText);
  if (!stat || *stat < 0 || *stat >= kTeamUnlockStatCount) {
    return problemAt(rowIndex, kTeamUnlockStatColumn,
                     "unlock statistic " + quoted(statText) + " is not an integer from 0 to " +
                         std::to_string(kTeamUnlockStatCount - 1));
  }
  const std::string& amountText = row[kTeamUnlockAmountColumn];
  const std::optional<int> amount = parseTeamInt(amountText);
  if (!amount || *amount < 0) {
    return problemAt(rowIndex, kTeamUnlockAmountColumn,
                     "unlock amount " + quoted(amountText) + " is not a non-negative integer");
  }
  return std::nullopt;
}

}  // namespace

TeamTable splitTeamTable(std::string_view text) {
  // Editors add both: a byte-order mark would become part of the first team's name, and a final line
  // feed an empty last row.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<std::string> lines = splitAt(text, '\n');
  // Drops one empty last row at most. The size test keeps the single empty row that an empty text
  // produces.
  if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  TeamTable table;
  for (const std::string& line : lines) table.push_back(splitAt(line, ','));
  return table;
}

// Accepts a whole 32-bit integer with blanks around it: " +7\r" gives 7. An empty field, "7a",
// "+-7" and a number out of range all give nullopt.
std::optional<int> parseTeamInt(std::string_view field) {
  while (!field.empty() && isBlank(field.front())) field.remove_prefix(1);
  while (!field.empty() && isBlank(field.back())) field.remove_suffix(1);
  // from_chars takes a minus sign but not a plus sign.
  if (field.size() > 1 && field.front() == '+' && field[1] != '-') field.remove_prefix(1);
  std::int32_t value = 0;
  const char* end = field.data() + field.size();
  const auto [ptr, ec] = std::from_chars(field.data(), end, value);
  // Stopping before the end means trailing characters, so "7a" is refused although 7 was read.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::string skinMixOf(const TeamRow& row) {
  if (row.size() <= static_cast<size_t>(kTeamSkinMixColumn)) return {};
  std::string mix;
  for (char c : row[kTeamSkinMixColumn]) {
    // With Windows line ends the last field of a row carries a carriage return, which must not
    // become part of the mix.
    if (c != '\r' && c != '\n') mix += c;
  }
  return mix;
}

// Row faults are reported before a shortage of rows, so a short table with a bad row names that
// row.
std::optional<TeamTableProblem> checkTeamTable(const TeamTable& table, int minRows) {
  for (size_t i = 0; i < table.size(); ++i) {
    if (auto problem = checkRow(table[i], i)) return problem;
  }
  if (static_cast<long long>(table.size()) < minRows) {
    return TeamTableProblem{
        0, -1, std::to_string(table.size()) + " rows, at least " + std::to_string(minRows) + " needed"};
  }
  return std::nullopt;
}

std::vector<TeamTableProblem> unknownKitColours(const TeamTable& table) {
  std::vector<TeamTableProblem> problems;
  for (size_t i = 0; i < table.size(); ++i) {
    const TeamRow& row = table[i];
    // The row's own size also bounds the loop, so this works on a table that has not passed
    // checkTeamTable.
    for (int col = kTeamKitFirstColumn; col <= kTeamKitLastColumn && col < static_cast<int>(row.size());
         ++col) {
      if (!MyColorTable::Has(row[col])) {
        problems.push_back(
            problemAt(i, col, "kit colour " + quoted(row[col]) + " is not a known colour name"));
      }
    }
  }
  return problems;
}

std::string describe(const TeamTableProblem& p) {
  // A negative column marks a fault of the table as a whole, such as too few rows, which has no
  // line to name.
  if (p.column < 0) return "Team table: " + p.message;
  return "Team table line " + std::to_string(p.line) + ", column " + std::to_string(p.column) + ": " +
         p.message;
}

std::string teamDisplayName(const TeamTable& table, int row) {
  if (row < 0 || static_cast<size_t>(row) >= table.size() || table[static_cast<size_t>(row)].empty())
    return "";
  std::string name = table[static_cast<size_t>(row)][kTeamNameColumn];
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // bytes of accented letters can be where char is signed.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace sh
