// The terms and consent dialogs as the player meets them: what is stored, when the waits end, and
// the links.
#include <gtest/gtest.h>

#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "services/consent/consent_dialog.h"
#include "services/consent/consent_store.h"
#include "services/consent/document_panel.h"
#include "services/consent/terms_of_service_dialog.h"
#include "tests/services/consent/consent_fixture.h"

namespace sh {
namespace {

using test::ConsentTest;

// Shows a consent dialog with one "Ads" switch and waits for it, as a game's timed sequence does.
class ConsentAsker : public Component {
 public:
  ConsentDialogView* host = nullptr;
  bool done = false;
  void start() override { startRoutine(ask()); }
  Routine ask() {
    ConsentDialog dialog = host ? ConsentDialog(*host) : ConsentDialog();
    dialog.addSection({"Ads", "Ads Personalization", "Tailored ads or not.", false});
    dialog.addPrivacyPolicyLinks({{"Our policy", "", "test/document.txt"}});
    co_await dialog.showAndWait(world());
    done = true;
  }
};

TEST_F(ConsentTest, TermsAreStoredOnAcceptAndTheCallbackRunsOnceTheDialogIsGone) {
  EXPECT_FALSE(TermsOfServiceDialog::accepted());
  int closed = 0;
  bool dialogGoneFirst = false;
  TermsOfServiceDialog(terms, privacy).show(world, [&] {
    ++closed;
    dialogGoneFirst = !shown("AcceptButton");
  });
  loop.runFrames(1);
  ASSERT_TRUE(shown("AcceptButton"));
  loop.tap({20.0f, 20.0f});  // the backdrop takes a tap and nothing happens
  EXPECT_EQ(closed, 0);
  ASSERT_TRUE(tap("AcceptButton"));
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(dialogGoneFirst);
  EXPECT_TRUE(TermsOfServiceDialog::accepted());
  EXPECT_EQ(stored(ConsentStore::kTermsAcceptedKey), 1);
  loop.runFrames(2);
  EXPECT_EQ(world.find("TermsOfServiceDialogCanvas"), nullptr);
}

TEST_F(ConsentTest, ClosingStoresTheSwitchAndEndsTheWait) {
  struct Case {
    const char* what;
    int before;  // stored before the dialog opens; 0: never answered
    bool flip;
    bool shownOn;
    int after;
  } cases[] = {
      {"first time, left off", 0, false, false, 1},
      {"first time, turned on", 0, true, false, 2},
      {"allowed before, left as it was", 2, false, true, 2},
      {"allowed before, turned off", 2, true, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.before)
      AppEnv::prefs().setInt("GDPR_Ads", c.before);
    else
      AppEnv::prefs().deleteKey("GDPR_Ads");
    ConsentAsker& asker = world.createObject("Asker").addComponent<ConsentAsker>();
    loop.runFrames(2);
    ASSERT_TRUE(shown("CloseButton"));
    Toggle& toggle = *world.find("ConsentToggle_Ads")->getComponent<Toggle>();
    EXPECT_EQ(toggle.isOn(), c.shownOn);
    if (c.flip) {
      ASSERT_TRUE(tap("ConsentToggle_Ads"));
    }
    loop.runFrames(3);
    EXPECT_FALSE(asker.done);
    EXPECT_EQ(ConsentStore::state("Ads"), c.before);  // nothing is stored before the close
    ASSERT_TRUE(tap("CloseButton"));
    loop.runFrames(1);
    EXPECT_TRUE(asker.done);
    EXPECT_EQ(stored("GDPR_Ads"), c.after);
    EXPECT_FALSE(shown("CloseButton"));
    world.destroy(asker.gameObject());
    loop.runFrames(1);
  }
}

TEST_F(ConsentTest, ADialogInAPreparedViewHidesOnCloseAndOpensAgain) {
  GameObject& overlay = ui::makeCanvas(world, "Overlay", 1280, 720).gameObject();
  ConsentDialogView& view = buildConsentDialogView(world, overlay, "GDPRConsentCanvas");
  ASSERT_NE(view.gameObject().transform().find("CloseButton"), nullptr);  // for the scene to wire
  EXPECT_FALSE(view.gameObject().activeSelf());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ConsentAsker& asker = world.createObject("Asker").addComponent<ConsentAsker>();
    asker.host = &view;
    loop.runFrames(2);
    EXPECT_TRUE(view.isOpen());
    EXPECT_EQ(world.findObjectsOfType<Toggle>().size(), 1u);  // the last opening's rows are gone
    ASSERT_TRUE(tap("CloseButton"));
    loop.runFrames(1);
    EXPECT_TRUE(asker.done);
    EXPECT_FALSE(view.gameObject().activeSelf());
    EXPECT_NE(world.find("Overlay"), nullptr);
    world.destroy(asker.gameObject());
  }
}

TEST_F(ConsentTest, ALinkShowsTheShippedTextInAScrollingPanel) {
  TermsOfServiceDialog(terms, privacy).show(world, [] {});
  loop.runFrames(1);
  ASSERT_TRUE(tap("TermsLink"));
  ASSERT_TRUE(shown("DocumentPanel"));
  EXPECT_EQ(world.find("DocumentTitle")->getComponent<Text>()->text, "Terms of Service");
  EXPECT_EQ(world.find("DocumentText")->getComponent<Text>()->text, "Line one.\nLine two.");
  EXPECT_NE(world.find("DocumentViewport")->getComponent<ScrollView>(), nullptr);
  EXPECT_TRUE(log.contains("Showing the document \"Terms of Service\""));
  EXPECT_EQ(log.errors(), 0);        // no browser in a test, and no complaint about it
  ASSERT_TRUE(tap("AcceptButton"));  // covered by the panel: the tap is the panel's
  EXPECT_FALSE(TermsOfServiceDialog::accepted());
  ASSERT_TRUE(tap("DocumentCloseButton"));
  loop.runFrames(1);
  EXPECT_FALSE(shown("DocumentPanel"));

  ASSERT_TRUE(tap("PrivacyLink"));  // no text shipped under its name: said so, and the address shown
  EXPECT_EQ(log.errors(), 1);
  EXPECT_NE(world.find("DocumentText")->getComponent<Text>()->text.find("https://safehands.example/privacy"),
            std::string::npos);
}

}  // namespace
}  // namespace sh
