#pragma once
// Readable failure output for the console's event records.
#include <ostream>

#include "machine/host/console.h"

namespace host {

inline void PrintTo(const KeyEvent& k, std::ostream* os) {
  *os << "{ascii " << int(k.ascii) << ", scan " << int(k.scan) << ", shift " << int(k.shift) << "}";
}

inline void PrintTo(const MouseEvent& m, std::ostream* os) {
  *os << "{col " << m.col << ", row " << m.row << ", buttons " << int(m.buttons) << ", shift "
      << int(m.shift) << "}";
}

}  // namespace host
