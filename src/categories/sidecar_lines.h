// How a side-car file's lines read, one rule for the panel's reader and for the count that a
// restore question gives before anything is read into the list.
#pragma once

#include <cstddef>
#include <string_view>

#include "categories/clean_field.h"

enum class SidecarLineKind {
  no_comma,         // reading stops here (a blank line too)
  no_name,          // holds nothing: skipped
  unwritable_guid,  // a GUID no side-car line can carry: skipped and counted
  category,         // a category without objects
  object,           // an object's GUID and its category
};

// Of UTF-16 text, or of a file's bytes read as they are when they are all ASCII.
template <typename Char>
struct BasicSidecarLine {
  SidecarLineKind kind = SidecarLineKind::no_comma;
  std::basic_string_view<Char> guid;
  std::basic_string_view<Char> name;
};
using SidecarLine = BasicSidecarLine<char16_t>;

// line: one line of the file, without its line end.
template <typename Char>
BasicSidecarLine<Char> read_sidecar_line(std::basic_string_view<Char> line) {
  const auto comma = line.find(Char{','});
  if (comma == line.npos) return {};
  BasicSidecarLine<Char> read{SidecarLineKind::object, trimmed_blanks(line.substr(0, comma)),
                              trimmed_blanks(line.substr(comma + 1))};
  if (read.name.empty()) {
    read.kind = SidecarLineKind::no_name;
  } else if (read.guid.empty()) {
    read.kind = SidecarLineKind::category;
  } else if (read.guid.find(Char{'"'}) != read.guid.npos) {
    // Of what would cut or break a side-car line (sidecar_line_cutters), a GUID before the first
    // comma of one line can hold only the double quote.
    read.kind = SidecarLineKind::unwritable_guid;
  }
  return read;
}

// Of a side-car file's text: the lines after the header that hold text, and how many of them the
// reader takes (those before a stop whose GUID a line can carry).
struct SidecarLineCount {
  std::size_t lines = 0;
  std::size_t readable = 0;
};
SidecarLineCount count_sidecar_lines(std::u16string_view text);
