/*
 * Fills the resource registry in one call. The team table is wrapped here from text built into the
 * program; sprites, sounds, flags and the rest are handed over by their own modules.
 */
#include "content/register_content.h"

#include <memory>
#include <string_view>

#include "content/audio/sound_bank.h"
#include "content/documents.h"
#include "content/flags.h"
#include "content/glove_designs.h"
#include "content/match_sprites.h"
#include "content/sprites.h"
#include "content/tutorial_sprites.h"
#include "engine/core/assets.h"
#include "engine/core/resources.h"

namespace sh::embedded {
std::string_view data_teams_txt();
}

namespace sh {

void registerContent() {
  // The embedded view is copied into a string, so the asset owns its text.
  Resources::registerAsset<TextAsset>(kTeamTablePath, std::make_shared<TextAsset>(TextAsset{
                                                          "teams", std::string(embedded::data_teams_txt())}));
  content::registerSprites();
  content::registerSounds();
  content::registerMatchSprites();
  content::registerFlags();
  content::registerDocuments();
  content::registerGloveDesigns();
  content::registerTutorialSprites();
}

}  // namespace sh
