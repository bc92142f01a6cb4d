#include "content/audio/sound_bank.h"

#include <future>
#include <string>
#include <system_error>

#include "content/audio/ball_sounds.h"
#include "content/audio/crowd_sounds.h"
#include "content/audio/menu_sounds.h"
#include "content/audio/whistle.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"

namespace sh::content {
namespace {

using synth::Buffer;

// Peaks are set so that the loudest moments of a match (a goal: crowd, roar and net together;
// the end: whistle, applause and crowd) stay clear of clipping at the sources' volumes.
struct Design {
  const char* path;
  Buffer (*make)();
  float peak;
  float drive;  // soft limiting of crowds: louder at the same peak
  bool loops;   // loops get no fades: their end runs on into their start
  float fadeOut;
};

constexpr Design kDesigns[] = {
    {"Audio/soundtrack", audio::menuTheme, 0.6f, 0.0f, true, 0.0f},
    {"Audio/UI/click", audio::uiClick, 0.35f, 0.0f, false, 0.02f},
    {"Audio/Match/crowd", audio::crowdBed, 0.26f, 0.0f, true, 0.0f},
    {"Audio/Match/kick", audio::kick, 0.75f, 0.0f, false, 0.08f},
    {"Audio/Match/netSwoosh", audio::netSwoosh, 0.5f, 0.0f, false, 0.15f},
    {"Audio/Match/crowdGoal", audio::crowdRoar, 0.55f, 1.5f, false, 0.3f},
    {"Audio/Match/boo", audio::crowdBoo, 0.3f, 0.0f, false, 0.2f},
    {"Audio/Match/whistle", audio::whistle, 0.35f, 0.0f, false, 0.2f},
    {"Audio/Match/applause", audio::applause, 0.4f, 1.2f, false, 0.4f},
    {"Audio/Match/postHit", audio::postHit, 0.55f, 0.0f, false, 0.3f},
    {"Audio/Match/gloveContact", audio::gloveContact, 0.6f, 0.0f, false, 0.05f},
    {"Audio/Match/missed", audio::crowdOoh, 0.45f, 1.2f, false, 0.3f},
};

std::shared_ptr<AudioClip> finish(const Design& d, Buffer samples) {
  synth::saturate(samples, d.drive);
  if (!d.loops) synth::fadeEdges(samples, 0.0005f, d.fadeOut);
  synth::normalizePeak(samples, d.peak);
  auto clip = std::make_shared<AudioClip>();
  clip->name = d.path;
  clip->sampleRate = synth::kRate;
  clip->samples = std::move(samples);
  return clip;
}

// Without threads (the browser build) an async launch never runs and throws nothing either.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr std::launch kLaunch = std::launch::deferred;
#else
constexpr std::launch kLaunch = std::launch::async;
#endif

}  // namespace

std::vector<std::shared_ptr<AudioClip>> synthesizeSounds() {
  // Each design has its own seeds, so making them side by side gives the same sounds.
  std::vector<std::future<std::shared_ptr<AudioClip>>> jobs;
  for (const Design& d : kDesigns) {
    auto job = [&d] { return finish(d, d.make()); };
    try {
      jobs.push_back(std::async(kLaunch, job));
    } catch (const std::system_error&) {  // no threads to be had: make it here and now
      std::promise<std::shared_ptr<AudioClip>> done;
      done.set_value(job());
      jobs.push_back(done.get_future());
    }
  }
  std::vector<std::shared_ptr<AudioClip>> clips;
  for (auto& job : jobs) clips.push_back(job.get());
  return clips;
}

void registerSounds() {
  static const std::vector<std::shared_ptr<AudioClip>> clips = synthesizeSounds();
  for (const auto& clip : clips) Resources::registerAsset<AudioClip>(clip->name, clip);
}

}  // namespace sh::content
