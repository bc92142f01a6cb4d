#pragma once
#include <string>

#include "engine/platform/app_env.h"
#include "engine/platform/preferences.h"

namespace sh {

// A key of the preference store with its type and the value read when the key is absent.
template <class T>
struct PrefKey {
  const char* name;
  T fallback;
};
using IntPrefKey = PrefKey<int>;
using StringPrefKey = PrefKey<const char*>;

// Every key the game keeps in the store. The names are those stored files already carry.
namespace pref_keys {
/// 1 = sound on, 0 = off.
inline constexpr IntPrefKey kSoundStatus{"soundStatus", 1};
inline constexpr IntPrefKey kMyCoins{"myCoins", 0};
inline constexpr IntPrefKey kMyGloveIndexSaved{"myGloveIndexSaved", 0};
/// One "0"/"1" per glove, "1" owned; the first glove is owned from the start.
inline constexpr StringPrefKey kGlovesStatusGkpW{"glovesStatusGkpW", "10000000000000000000"};
/// 1 = the tutorial counts as seen.
inline constexpr IntPrefKey kTutorialShown{"tutorialShown", 0};
/// 1 = hard mode.
inline constexpr IntPrefKey kHideShotIndicator{"hideShotIndicator", 0};
/// -1 = no team chosen yet.
inline constexpr IntPrefKey kMyTeamIndexSaved{"myTeamIndexSaved", -1};
/// Ad personalisation consent: 2 allowed, 1 refused, 0 never answered.
inline constexpr IntPrefKey kGdprAds{"GDPR_Ads", 0};
/// 1 = the overlay's buttons are mirrored for a left hand.
inline constexpr IntPrefKey kLeftHanded{"leftHanded", 0};
/// 1 = a save pulses the game controller, where one that can is plugged in.
inline constexpr IntPrefKey kRumble{"rumble", 1};
}  // namespace pref_keys

inline int readPref(const IntPrefKey& key, const Preferences& store = AppEnv::prefs()) {
  return store.getInt(key.name, key.fallback);
}
inline std::string readPref(const StringPrefKey& key, const Preferences& store = AppEnv::prefs()) {
  return store.getString(key.name, key.fallback);
}
inline void writePref(const IntPrefKey& key, int value, Preferences& store = AppEnv::prefs()) {
  store.setInt(key.name, value);
}
inline void writePref(const StringPrefKey& key, const std::string& value,
                      Preferences& store = AppEnv::prefs()) {
  store.setString(key.name, value);
}

}  // namespace sh
