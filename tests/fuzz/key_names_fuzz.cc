// Key names typed by users and read from macros: any text parses to some
// code without reading past it, and every code prints within its buffer.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "command/key_names.h"
#include "tests/support/test_editor.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  start_test_editor();  // the case tables live in the editor state
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  KeyCode code = key_name_to_code(text.c_str());
  char name[KEY_NAME_SIZE + 8];
  std::memset(name, 'x', sizeof name);
  key_code_to_name(code, name);
  if (std::memchr(name, 0, KEY_NAME_SIZE) == nullptr) std::abort();
  return 0;
}
