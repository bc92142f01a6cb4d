/*
 * Keeps the dialogs' answers as integers in the preference store: both setters call save() right
 * after writing, and a key not yet written reads as not accepted or as kUnknown.
 */
#include "services/consent/consent_store.h"

#include "engine/platform/app_env.h"

namespace sh {

bool ConsentStore::termsAccepted() {
  return AppEnv::prefs().getInt(kTermsAcceptedKey, 0) == 1;
}

void ConsentStore::acceptTerms() {
  AppEnv::prefs().setInt(kTermsAcceptedKey, 1);
  AppEnv::prefs().save();
}

std::string ConsentStore::stateKey(std::string_view id) {
  return "GDPR_" + std::string(id);
}

int ConsentStore::state(std::string_view id) {
  return AppEnv::prefs().getInt(stateKey(id), kUnknown);
}

void ConsentStore::setState(std::string_view id, bool granted) {
  AppEnv::prefs().setInt(stateKey(id), granted ? kGranted : kDenied);
  AppEnv::prefs().save();
}

}  // namespace sh
