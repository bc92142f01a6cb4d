#pragma once

namespace sh::content {

// The texts the consent dialogs open when there is no browser to show the web page.
inline constexpr const char* kTermsOfServiceText = "data/terms_of_service.txt";
inline constexpr const char* kPrivacyPolicyText = "data/privacy_policy.txt";
inline constexpr const char* kAdPrivacyPolicyText = "data/ad_privacy_policy.txt";

void registerDocuments();

}  // namespace sh::content
