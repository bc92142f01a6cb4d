// The terms and the consent dialog of a first start, the way on to the main menu, and the same
// consent dialog opened again from the options.
#include <gtest/gtest.h>

#include "engine/ui/toggle.h"
#include "services/consent/consent_dialog.h"
#include "tests/support/game_fixture.h"

namespace sh {
namespace {

class FirstStartTest : public test::GameTest {
 protected:
  FirstStartTest() { termsAccepted = false; }
  Toggle* adsToggle() {
    GameObject* o = world().find("ConsentToggle_Ads");
    return o ? o->getComponent<Toggle>() : nullptr;
  }
};

TEST_F(FirstStartTest, TermsThenConsentThenTheWayOnToTheMainMenu) {
  boot();
  ASSERT_EQ(scene(), "Start");
  EXPECT_FALSE(shown("ContinueButton"));
  ASSERT_TRUE(tapUi("AcceptButton"));
  EXPECT_EQ(log.count("Accepted Terms of Service"), 1);
  loop->runFrames(1);
  ASSERT_NE(adsToggle(), nullptr);
  EXPECT_FALSE(adsToggle()->isOn());
  EXPECT_FALSE(shown("ContinueButton"));  // not while the dialog is open
  ASSERT_TRUE(tapUi("CloseButton"));
  loop->runFrames(1);
  EXPECT_EQ(AppEnv::prefs().getInt("GDPR_Ads", 0), 1);
  EXPECT_EQ(scene(), "Start");  // the consent sequence loads no scene
  ASSERT_TRUE(tapUi("ContinueButton"));
  loop->runFrames(1);
  EXPECT_EQ(scene(), "Main Menu");

  boot();  // a second start goes straight on
  EXPECT_EQ(scene(), "Main Menu");
  EXPECT_FALSE(shown("AcceptButton"));
  EXPECT_EQ(log.count("Accepted Terms of Service"), 1);
}

TEST_F(FirstStartTest, OptionsReopenTheConsentDialogAndItsCloseResumesTheGame) {
  termsAccepted = true;
  boot();
  AppEnv::prefs().setInt("GDPR_Ads", 1);
  ASSERT_TRUE(tapUi("PauseButton"));
  ASSERT_TRUE(tapUi("ConsentButton"));
  loop->runFrames(1);
  ASSERT_TRUE(shown("GDPRConsentCanvas"));
  ASSERT_NE(adsToggle(), nullptr);
  EXPECT_FALSE(adsToggle()->isOn());
  ASSERT_TRUE(tapUi("ConsentToggle_Ads"));
  ASSERT_TRUE(tapUi("CloseButton"));
  EXPECT_EQ(AppEnv::prefs().getInt("GDPR_Ads", 0), 2);
  EXPECT_FALSE(shown("GDPRConsentCanvas"));
  EXPECT_FALSE(shown("OptionsMenu"));
  EXPECT_EQ(world().time().timeScale, 1.0f);
  EXPECT_EQ(scene(), "Main Menu");
}

TEST_F(FirstStartTest, ADataResetAsksForTheTermsAgain) {
  termsAccepted = true;
  boot();
  manager().ResetData();
  loop->runFrames(1);
  termsAccepted = false;
  boot();
  EXPECT_EQ(scene(), "Start");
  EXPECT_TRUE(shown("AcceptButton"));
}

}  // namespace
}  // namespace sh
