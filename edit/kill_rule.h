#pragma once
// Killed text collects in one kill only while kills follow one another.

// Empties the kill buffer unless the previous command also killed, and
// marks the running command as a kill.
void begin_kill();
