// Saves without end into the directory it is given, for the kill test: each round the preference store
// (through the game's background writer) and a binary file (written at once) get content that tells
// by itself whether it is whole. Writes one byte to stdout when it starts, so the test's kills fall
// on the loading and on the saving alike.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
  // The binary file is written at once and the store behind it, so the file may be rounds ahead of
  // the store: go on from the later of the two, or a round would be written again over a newer one.
  int last = prefs.getInt("round", 0);
  if (auto bytes = sh::readFileBytes(dir + "/stats.bin", nullptr); bytes && !bytes->empty())
    last = std::max(last, std::atoi(std::string(bytes->begin(), bytes->end()).c_str()));
  for (int round = last + 1;; ++round) {
    prefs.setInt("round", round);
    prefs.setString("pad", sh::test::padFor(round));
    prefs.save();
    sh::writeFileAtomic(dir + "/stats.bin", sh::test::blobFor(round));
  }
}
