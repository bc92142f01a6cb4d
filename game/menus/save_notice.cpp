/*
 * Shows the notice just while saving fails, checking again each update.
 */
#include "game/menus/save_notice.h"

#include "engine/platform/save_status.h"
#include "engine/ui/text.h"

namespace sh {

void SaveNotice::update() {
  if (noticeText) noticeText->setEnabled(save_status::failing());
}

}  // namespace sh
