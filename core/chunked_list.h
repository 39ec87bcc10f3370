#pragma once
// An append-only sequence kept in chunks: growing it never moves what it
// holds, so a step of a million changes costs no copying of records and no
// second pass over fresh memory. The first chunk grows as a vector does,
// so that a short sequence stays small.
#include <cstddef>
#include <vector>

template <typename T, size_t CHUNK = 4096>
class ChunkedList {
 public:
  size_t size() const { return chunks_.empty() ? 0 : (chunks_.size() - 1) * CHUNK + chunks_.back().size(); }
  bool empty() const { return chunks_.empty(); }
  T& operator[](size_t i) { return chunks_[i / CHUNK][i % CHUNK]; }
  const T& operator[](size_t i) const { return chunks_[i / CHUNK][i % CHUNK]; }
  T& back() { return chunks_.back().back(); }
  const T& back() const { return chunks_.back().back(); }

  void push_back(const T& value) {
    if (chunks_.empty() || chunks_.back().size() == CHUNK) {
      chunks_.emplace_back();
      if (chunks_.size() > 1) chunks_.back().reserve(CHUNK);
    }
    chunks_.back().push_back(value);
  }

 private:
  std::vector<std::vector<T>> chunks_;  // all but the last hold CHUNK
};
