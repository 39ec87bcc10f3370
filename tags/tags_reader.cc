/*
 * Hands out a file as lines through one fixed buffer. Reading a line copies from the buffer piece
 * by piece and refills it when it runs empty, so a line may span refills. Opening or seeking
 * empties the buffer, so the next read takes bytes from the file's new position.
 */
#include "tags/tags_reader.h"

#include <algorithm>
#include <cstring>

namespace {

bool refill(TagsReader& reader) {
  if (reader.at_end) return false;
  // Must come before end is cleared: after a full first buffer of 8192 bytes, the next one starts
  // at offset 8192.
  reader.buffer_offset += reader.end;
  reader.next = reader.end = 0;
  long got = runtime::read_bytes(reader.file.get(), reader.buffer, sizeof reader.buffer);
  if (got <= 0) {
    reader.at_end = true;
    return false;
  }
  reader.end = int(got);
  return true;
}

}  // namespace

bool tags_open(TagsReader& reader, const char* name) {
  reader.file = runtime::open_file(name, "r");
  reader.next = reader.end = 0;
  reader.buffer_offset = 0;
  reader.at_end = false;
  return reader.file != nullptr;
}

bool tags_read_line(TagsReader& reader, char* line, int64_t& start) {
  if (reader.next == reader.end && !refill(reader)) return false;
  start = reader.buffer_offset + reader.next;
  int used = 0;
  for (;;) {
    if (reader.next == reader.end && !refill(reader)) break;  // a last line without a line feed
    const char* from = reader.buffer + reader.next;
    int left = reader.end - reader.next;
    const auto* feed = static_cast<const char*>(std::memchr(from, '\n', size_t(left)));
    int length = feed ? int(feed - from) : left;
    // Once 255 characters are kept this is 0, and the rest is skipped.
    int kept = std::min(length, TAG_LINE_SIZE - 1 - used);
    std::memcpy(line + used, from, size_t(kept));
    used += kept;
    reader.next += length;
    if (feed) {
      ++reader.next;
      break;
    }
  }
  if (used > 0 && line[used - 1] == '\r') --used;
  line[used] = '\0';
  return true;
}

bool tags_seek(TagsReader& reader, int64_t offset) {
  reader.next = reader.end = 0;
  reader.buffer_offset = offset;
  reader.at_end = !runtime::seek_file(reader.file.get(), long(offset));
  return !reader.at_end;
}
