#pragma once
// When the terminal goes away, each changed buffer's whole text is written
// to "<file name>.save" beside its file, or to "<buffer name>.save" in the
// current directory when it has none, in the same format a save would use.
// The original file is never touched, nothing is asked or shown, and a
// buffer that cannot be written does not stop the others.
void write_emergency_copies();
