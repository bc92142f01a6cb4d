// The synthesis kit's buffer operations, where a slip would be heard as a click or a seam.
#include <gtest/gtest.h>

#include <cmath>

#include "content/synth/signal.h"

namespace sh::content::synth {
namespace {

// A slow tone whose period does not divide the loop: cut plainly, it would jump at the seam.
Buffer tone(size_t n, float hz, float phase = 0.0f) {
  Buffer b(n);
  for (size_t i = 0; i < n; ++i) b[i] = std::sin(kTau * hz * secondsAt(i) + phase);
  return b;
}

TEST(SynthTest, LoopsJoinTheirEndToTheirStart) {
  const size_t length = samplesFor(1.0f), overlap = samplesFor(0.1f);
  const float largestStep = kTau * 3.3f / kRate;
  const Buffer plain = tone(length, 3.3f);
  ASSERT_GT(std::abs(plain.back() - plain.front()), 100 * largestStep);

  const Buffer crossFaded = seamlessLoop(tone(length + overlap, 3.3f), length, overlap);
  ASSERT_EQ(crossFaded.size(), length);
  EXPECT_LT(std::abs(crossFaded.back() - crossFaded.front()), 2 * largestStep);

  // Raised to the full rate, a loop stays one: the filters' start already knows its end.
  const Buffer low = tone(samplesFor(0.5f), 2.0f, kTau / 4);  // a whole period, starting at its top
  const Buffer raised = upsample(low, 2, true);
  ASSERT_EQ(raised.size(), 2 * low.size());
  EXPECT_LT(std::abs(raised.back() - raised.front()), 4 * kTau * 1.0f / kRate);
}

TEST(SynthTest, MixingWrapsOnlyWhenAskedAndFadesLeaveNoEdge) {
  Buffer dst(4, 0.0f);
  mixInto(dst, {1.0f, 2.0f, 3.0f}, 2, 2.0f);
  EXPECT_EQ(dst, (Buffer{0.0f, 0.0f, 2.0f, 4.0f}));
  mixInto(dst, {1.0f, 1.0f, 1.0f}, 3, 1.0f, true);
  EXPECT_EQ(dst, (Buffer{1.0f, 1.0f, 2.0f, 5.0f}));

  Buffer ones(1000, 1.0f);
  fadeEdges(ones, 100.0f / kRate, 200.0f / kRate);
  EXPECT_EQ(ones.front(), 0.0f);
  EXPECT_LT(ones.back(), 1e-3f);
  EXPECT_EQ(ones[500], 1.0f);
}

}  // namespace
}  // namespace sh::content::synth
