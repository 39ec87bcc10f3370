#pragma once
// The directory the running program was loaded from, as DOS keeps the
// program's full name after its environment: where a program looks for the
// files installed beside it.
namespace runtime {

// A host path without a final separator, or none when the system cannot
// tell. Looked up once; the text lives for the process.
const char* program_directory();

}  // namespace runtime
