// Saves without end into the directory it is given, for the kill test: each round the preference store
// (through the game's background writer) and a binary file (written at once) get content that tells
// by itself whether it is whole. Writes one byte to stdout when it starts, so the test's kills fall
// on the loading and on the saving alike.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/platform/atomic_file.h"
#include "engine/platform/file_writer.h"
#include "engine/platform/preferences.h"
#include "tests/engine/platform/save_loop_content.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  if (::write(1, "r", 1) != 1) return 1;
  const std::string dir = argv[1];
  sh::Preferences prefs(dir + "/prefs.json", sh::makeFileWriter());
  prefs.load();
  for (int round = prefs.getInt("round", 0) + 1;; ++round) {
    prefs.setInt("round", round);
    prefs.setString("pad", sh::test::padFor(round));
    prefs.save();
    sh::writeFileAtomic(dir + "/stats.bin", sh::test::blobFor(round));
  }
}
