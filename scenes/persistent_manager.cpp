// The persistent manager and its overlay: next, back, pause and shop buttons and the panels they
// open. It is built with the main menu scene and survives every later load.
#include "content/register_content.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_factory.h"
#include "game/game_state/handedness.h"
#include "game/game_state/match_quit.h"
#include "game/game_state/options_menu.h"
#include "game/game_state/pause_manager_persistent.h"
#include "game/game_state/rumble_option.h"
#include "game/menus/click_sound.h"
#include "scenes/consent_links.h"
#include "scenes/how_to_play_panel.h"
#include "scenes/scene_builders.h"
#include "scenes/shop_panel_scene.h"
#include "scenes/ui_layout.h"
#include "services/consent/consent_dialog.h"

namespace sh {
namespace {

// Above the screens' canvases, which use order 0, and the replay canvas, which uses 1.
constexpr int kOverlayOrder = 10;
const glm::vec4 kPanelColour{0.06f, 0.1f, 0.18f, 0.92f};
// Titles and texts straight on a panel; near white on its navy reads well above the AA ratio.
const glm::vec4 kPanelText{0.96f, 0.97f, 1.0f, 1.0f};

Text& panelText(World& world, GameObject& parent, const char* name, const char* text, glm::vec2 size,
                glm::vec2 at, int fontSize) {
  Text& t = ui::makeText(world, parent, name, text, size, at, fontSize);
  t.color = kPanelText;
  t.raycastTarget = false;
  return t;
}

GameObject& panel(World& world, GameObject& parent, const char* name, glm::vec2 size) {
  GameObject& o = ui::makeRect(world, parent, name, size, {0.0f, 0.0f}).gameObject();
  o.addComponent<Image>().color = kPanelColour;
  return o;
}

// The offset counts from the anchor once pinTo has run, not from the parent's centre. NEXT, with
// anchor {1, 0} and offset {-140, 70}, sits 140 left of and 70 above the bottom right corner,
// whatever the screen's size.
Button& button(World& world, GameObject& parent, const char* name, const char* label, glm::vec2 size,
               glm::vec2 anchor, glm::vec2 offset) {
  Button& b = ui::makeButton(world, parent, name, label, size, offset);
  pinTo(*b.getComponent<RectTransform>(), anchor, offset);
  return b;
}

// Builds the options and the question asked before a reset. The manager's four corner button
// references must be set before this call, since the left-handed option collects them here.
void buildOptionsPanel(World& world, PauseManagerPersistent& m, GameObject& root) {
  GameObject& options = panel(world, root, "OptionsMenu", {520.0f, 700.0f});
  OptionsMenu& menu = options.addComponent<OptionsMenu>();
  panelText(world, options, "Title", "OPTIONS", {480.0f, 60.0f}, {0.0f, 300.0f}, 40);
  Button& sound = ui::makeButton(world, options, "SoundButton", "", {360.0f, 70.0f}, {0.0f, 215.0f});
  // The caption is the button's child named "Text". The lookups in this function are not checked,
  // so they rely on makeButton creating that child.
  m.soundStatusText = sound.gameObject().transform().find("Text")->gameObject().getComponent<Text>();
  m.soundStatusText->text = "SOUND: ON";
  Ref<OptionsMenu> menuRef(menu);
  sound.onClick.addPersistentListener([menuRef] {
    if (menuRef) menuRef->ChangeSoundStatus();
  });
  Button& hand = ui::makeButton(world, options, "LeftHandedButton", "", {360.0f, 70.0f}, {0.0f, 130.0f});
  // Sits on the root, not on the options panel, so switching that panel off does not switch this
  // component off with it.
  Handedness& handedness = root.addComponent<Handedness>();
  handedness.toggleText = hand.gameObject().transform().find("Text")->gameObject().getComponent<Text>();
  // Takes the rectangles once, at build time. An unset reference is skipped without notice, and
  // that button would then not be mirrored.
  for (const Ref<GameObject>& corner : {m.nextButton, m.backButton, m.shopButton, m.pauseButton})
    if (corner) handedness.mirrored.emplace_back(corner->getComponent<RectTransform>());
  Ref<Handedness> handRef(handedness);
  hand.onClick.addPersistentListener([handRef] {
    if (handRef) handRef->ToggleLeftHanded();
  });
  Button& rumble = ui::makeButton(world, options, "RumbleButton", "", {360.0f, 70.0f}, {0.0f, 45.0f});
  RumbleOption& rumbleOption = options.addComponent<RumbleOption>();
  rumbleOption.toggleText = rumble.gameObject().transform().find("Text")->gameObject().getComponent<Text>();
  Ref<RumbleOption> rumbleRef(rumbleOption);
  rumble.onClick.addPersistentListener([rumbleRef] {
    if (rumbleRef) rumbleRef->ToggleRumble();
  });
  Ref<PauseManagerPersistent> self(m);
  Button& consent =
      ui::makeButton(world, options, "ConsentButton", "AD CONSENT", {360.0f, 70.0f}, {0.0f, -40.0f});
  consent.onClick.addPersistentListener([self] {
    if (self) self->showGDPR();
  });
  Button& reset =
      ui::makeButton(world, options, "ResetButton", "RESET ALL DATA", {360.0f, 70.0f}, {0.0f, -125.0f});
  Button& quit =
      ui::makeButton(world, options, "QuitMatchButton", "QUIT MATCH", {360.0f, 70.0f}, {0.0f, -230.0f});
  // The component lives on the panel and holds the button as a reference, unlike the listeners,
  // which hold the component.
  MatchQuit& quitter = options.addComponent<MatchQuit>();
  quitter.quitButton = quit.gameObject();
  Ref<MatchQuit> quitRef(quitter);
  quit.onClick.addPersistentListener([quitRef] {
    if (quitRef) quitRef->QuitMatch();
  });
  options.setActive(false);
  m.optionsMenu = options;

  GameObject& sure = panel(world, root, "RUSureMenu", {520.0f, 300.0f});
  panelText(world, sure, "Question", "Delete all progress, credits and gloves?", {480.0f, 100.0f},
            {0.0f, 60.0f}, 28);
  Button& yes = ui::makeButton(world, sure, "YesButton", "YES, RESET", {200.0f, 70.0f}, {-120.0f, -70.0f});
  Button& no = ui::makeButton(world, sure, "NoButton", "NO", {200.0f, 70.0f}, {120.0f, -70.0f});
  sure.setActive(false);
  m.rUSureMenu = sure;
  // RESET deletes nothing: it only swaps the options for the question. NO swaps them back, and the
  // data is touched only through YES.
  Ref<GameObject> sureRef(sure), optionsRef(options);
  reset.onClick.addPersistentListener([sureRef, optionsRef] {
    if (optionsRef) optionsRef->setActive(false);
    if (sureRef) sureRef->setActive(true);
  });
  // The manager resumes first and resets second; keep both calls under the one check.
  yes.onClick.addPersistentListener([self] {
    if (self) {
      self->ResumeGame();
      self->ResetData();
    }
  });
  no.onClick.addPersistentListener([sureRef, optionsRef] {
    if (sureRef) sureRef->setActive(false);
    if (optionsRef) optionsRef->setActive(true);
  });
}

// Runs after the options panel is built, so these panels come later among the root's children.
void buildPanels(World& world, PauseManagerPersistent& m, GameObject& root) {
  m.howToPlayPanel = buildHowToPlayPanel(world, m, root);

  // Last, so that it covers the other panels and the pause button while it is open.
  m.GDPRConsentCanvas = buildConsentDialogView(world, root, "GDPRConsentCanvas").gameObject();
  // The manager keeps the links beside the dialog's object; the view itself is built without them.
  m.consentLinks = consentLinks();
}

}  // namespace

// The order matters here: the manager comes first because the listeners refer to it, then the
// corner buttons and their references, then the panels that read those references, and last the
// shop's listener, which needs the shop panel.
void buildPersistentManager(World& world) {
  Canvas& canvas = ui::makeCanvas(world, PauseManagerPersistent::kObjectName, 1280.0f, 720.0f, kOverlayOrder);
  GameObject& root = canvas.gameObject();
  root.addComponent<CanvasGroup>();
  PauseManagerPersistent& m = root.addComponent<PauseManagerPersistent>();
  m.teamsFile = Resources::load<TextAsset>(kTeamTablePath);
  Ref<PauseManagerPersistent> self(m);

  Button& next = button(world, root, "NextButton", "NEXT", {220.0f, 80.0f}, {1.0f, 0.0f}, {-140.0f, 70.0f});
  next.onClick.addPersistentListener([self] {
    if (self) self->NextScene();
  });
  Button& back = button(world, root, "BackButton", "BACK", {220.0f, 80.0f}, {0.0f, 0.0f}, {140.0f, 70.0f});
  back.onClick.addPersistentListener([self] {
    if (self) self->PreviousScene();
  });
  // Its listener is added further down, when the panel it opens exists.
  Button& shop = button(world, root, "ShopButton", "SHOP", {180.0f, 80.0f}, {0.0f, 1.0f}, {120.0f, -60.0f});
  // Over the shop button and under the pause button, whose cross closes the shop.
  buildShopPanel(world, m, root);
  // Made with an empty label, since the cog picture takes the place of a word.
  Button& pause = button(world, root, "PauseButton", "", {80.0f, 80.0f}, {1.0f, 1.0f}, {-60.0f, -60.0f});
  pause.getComponent<Image>()->sprite = Resources::load<Sprite>("UI/Buttons/cog_button_2");
  // These four must be set before buildOptionsPanel, which copies them for mirroring.
  m.nextButton = next.gameObject();
  m.backButton = back.gameObject();
  m.shopButton = shop.gameObject();
  m.pauseButton = pause.gameObject();

  buildOptionsPanel(world, m, root);
  buildPanels(world, m, root);
  // A copy taken after buildShopPanel has run. The listener keeps this copy, so a later change of
  // m.shopPanel would not reach it.
  Ref<GameObject> shopPanel = m.shopPanel;
  // The panel is switched on before the manager is told to go to the shop.
  shop.onClick.addPersistentListener([self, shopPanel] {
    if (shopPanel) shopPanel->setActive(true);
    if (self) self->GoToTheShop();
  });

  // A child of the root, so the music belongs to the manager's object and not to a single scene's.
  GameObject& music = world.createObject("Soundtrack", &root);
  AudioSource& soundtrack = music.addComponent<AudioSource>();
  soundtrack.clip = Resources::load<AudioClip>("Audio/soundtrack");
  soundtrack.loop = true;
  soundtrack.volume = 0.5f;
  m.soundtrack = soundtrack;

  // Source and ClickSound share one object. Unlike the soundtrack, the clip is not set to loop.
  GameObject& click = world.createObject("ClickSound", &root);
  AudioSource& tick = click.addComponent<AudioSource>();
  tick.clip = Resources::load<AudioClip>("Audio/UI/click");
  tick.volume = 0.6f;
  click.addComponent<ClickSound>();

  // Found by name, so the stadium must be built before this function runs, as the main menu scene
  // does. Without it the reference stays unset.
  if (GameObject* stadium = world.find("StadiumMenu")) m.stadiumMenu = stadium;
}

}  // namespace sh
