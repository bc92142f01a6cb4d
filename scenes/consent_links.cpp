/*
 * Gives each of three legal documents a title, a web address and a built-in text, which the
 * persistent manager keeps as a list.
 */
#include "scenes/consent_links.h"

#include "content/documents.h"

namespace sh {

ConsentLinks consentLinks() {
  return {
      {"Terms of Service", "https://safehands.example/terms", content::kTermsOfServiceText},
      {"Privacy Policy", "https://safehands.example/privacy", content::kPrivacyPolicyText},
      {"Ad Partner Privacy Policy", "https://ads.safehands.example/privacy", content::kAdPrivacyPolicyText},
  };
}

}  // namespace sh
