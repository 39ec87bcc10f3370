#pragma once
// When the terminal goes away, each changed buffer's whole text is written
// to a new file "<file name>.save" beside its file, or "<buffer name>.save"
// in the current directory when it has none, in the same format a save
// would use. A name that exists already (a copy of an earlier run, or a
// link someone planted) is never written through: the next free one of
// ".save.1", ".save.2"... is taken. Where no copy can be written whole
// there, it goes to HOME, then to the directory for temporary files. The
// original file is never touched, nothing is asked or shown, and a buffer
// that cannot be written does not stop the others.
void write_emergency_copies();
