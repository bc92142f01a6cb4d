/*
 * Registers three embedded legal texts as text assets, each under its path constant from the
 * header, so that they are looked up like other resources.
 */
#include "content/documents.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/assets.h"
#include "engine/core/resources.h"

namespace sh::embedded {
std::string_view data_terms_of_service_txt();
std::string_view data_privacy_policy_txt();
std::string_view data_ad_privacy_policy_txt();
}  // namespace sh::embedded

namespace sh::content {

void registerDocuments() {
  const struct {
    const char* path;
    const char* name;
    std::string_view text;
  } documents[] = {
      {kTermsOfServiceText, "terms_of_service", embedded::data_terms_of_service_txt()},
      {kPrivacyPolicyText, "privacy_policy", embedded::data_privacy_policy_txt()},
      {kAdPrivacyPolicyText, "ad_privacy_policy", embedded::data_ad_privacy_policy_txt()},
  };
  // The path is the lookup key, while the name is stored in the asset. The text is copied into a
  // string, so the asset owns its characters.
  for (const auto& d : documents)
    Resources::registerAsset<TextAsset>(d.path,
                                        std::make_shared<TextAsset>(TextAsset{d.name, std::string(d.text)}));
}

}  // namespace sh::content
