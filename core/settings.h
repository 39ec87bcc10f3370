#pragma once
// Editor settings that the `$` variables expose and several subsystems read.
// Each field carries its start-up value.
#include <cstdint>

struct Settings {
  int16_t asave = 256;          // $asave: characters between auto-saves
  int16_t acount = 256;         // $acount: characters left before the next auto-save
  bool debug = false;           // $debug
  bool diagflag = false;        // $diagflag
  bool discmd = true;           // $discmd: commands write on the message line
  bool disinp = true;           // $disinp: typed replies are echoed
  bool disphigh = false;        // $disphigh: how bytes above 127 are shown
  bool flicker = false;         // $flicker
  int16_t fillcol = 72;         // $fillcol
  char fmtlead[129] = "";       // $fmtlead
  int16_t gflags = 1;           // $gflags
  int16_t hardtab = 8;          // $hardtab
  int16_t hjump = 1;            // $hjump
  bool hscroll = true;          // $hscroll
  char lterm[129] = "";         // $lterm: line terminator written to files
  bool modeflag = true;         // $modeflag
  bool msflag = true;           // $msflag
  bool oldcrypt = false;        // $oldcrypt
  char palette[49] = "";        // $palette
  char paralead[129] = " \t";   // $paralead
  bool popflag = true;          // $popflag
  int16_t searchpnt = 0;        // $searchpnt
  int16_t seed = 0;             // $seed
  int16_t softtab = 0;          // $softtab
  bool ssave = true;            // $ssave
  bool sscroll = false;         // $sscroll
  bool yankflag = false;        // $yankflag
  int16_t xpos = 0;             // $xpos
  int16_t ypos = 0;             // $ypos
  int16_t lastkey = 0;          // $lastkey
  int16_t rval = 0;             // $rval
  int16_t desk_color = 0;       // $deskcolor
  int16_t global_fore = 7;      // colour of new windows and the message line
  int16_t global_back = 0;
  char sres[6] = "";            // $sres: display mode name (qw) or row count (qw-os2)
};
