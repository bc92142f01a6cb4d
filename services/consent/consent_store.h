#pragma once
#include <string>
#include <string_view>

namespace sh {

// The answers the dialogs collect, kept in the preference store and flushed at once.
class ConsentStore {
 public:
  /// The service's own key: 1 once the terms of service are accepted.
  static constexpr const char* kTermsAcceptedKey = "TermsOfServiceAccepted";
  /// Stored states of a consent section.
  static constexpr int kUnknown = 0;
  static constexpr int kDenied = 1;
  static constexpr int kGranted = 2;

  static bool termsAccepted();
  static void acceptTerms();
  /// "GDPR_" followed by the section's identifier, so "Ads" is kept under "GDPR_Ads".
  static std::string stateKey(std::string_view id);
  /// kGranted, kDenied, or kUnknown when never answered.
  static int state(std::string_view id);
  static void setState(std::string_view id, bool granted);
};

}  // namespace sh
