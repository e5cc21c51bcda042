// The side-car line rule shared by the reader and the restore question's count.
#include "categories/sidecar_lines.h"

SidecarLineCount count_sidecar_lines(std::u16string_view text) {
  SidecarLineCount count;
  bool stopped = false;
  bool header = true;
  std::size_t start = 0;
  // Lines end at CR LF, LF or CR, as the reader splits them.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != u'\r' && text[i] != u'\n') continue;
    const std::u16string_view line = text.substr(start, i - start);
    if (i < text.size() && text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
    if (header) {
      header = false;
      continue;
    }
    // A blank line stops the reader too, but holds nothing that is lost.
    if (trimmed_view(line).empty()) {
      stopped = true;
      continue;
    }
    ++count.lines;
    const SidecarLineKind kind = read_sidecar_line(line).kind;
    if (kind == SidecarLineKind::no_comma) stopped = true;
    if (!stopped && kind != SidecarLineKind::unwritable_guid) ++count.readable;
  }
  return count;
}
