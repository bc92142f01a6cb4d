/*
 * Runs a small world frame by frame and checks what reaches the null backend: how many draws, of
 * which mesh and material, and in what order. The fixture joins world, render system and backend
 * and adds a main camera, and each test places objects, runs a frame and then reads the recorded
 * draws, the system's statistics or both. The recording covers the latest frame only, so it has to
 * be read before another one runs. Where a test runs several frames, state held by a renderer,
 * such as its choice of mesh, carries over from one to the next.
 */
#include "engine/render/render_system.h"

#include <gtest/gtest.h>

#include "engine/render/backends/null_render_backend.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "tests/support/world_fixture.h"

namespace sh {
namespace {

class RenderSystemTest : public test::WorldTest {
 protected:
  RenderSystemTest() : render(world, backend) {
    // The world is handed a system it does not own, which is why the destructor has to take it out
    // again.
    world.addSystem(render);
    backend.setRecording(true);
    GameObject& camObj = world.createObject("Main Camera");
    camObj.tag = "MainCamera";
    camera = &camObj.addComponent<Camera>();
    // With no rotation the camera looks along +z, so an object at z = 0 is 10 m ahead and one at z
    // = -20 is behind it.
    camObj.transform().setPosition({0, 1, -10});
  }
  // The world sits in the base class and outlives the members here, so the system must leave it
  // before `render` is destroyed.
  ~RenderSystemTest() override { world.removeSystem(render); }

  MeshRenderer& box(const char* name, glm::vec3 at, std::shared_ptr<Material> m = nullptr) {
    GameObject& o = world.createObject(name);
    o.transform().setPosition(at);
    return o.addComponent<MeshRenderer>(mesh, m ? m : opaque);
  }

  // Declared before `render`, which is constructed with it: members are built in this order and
  // destroyed in reverse, so the backend is there for the system's whole life.
  NullRenderBackend backend;
  RenderSystem render;
  Camera* camera = nullptr;
  std::shared_ptr<Mesh> mesh = Mesh::box();
  std::shared_ptr<Material> opaque = std::make_shared<Material>("opaque");
};

TEST_F(RenderSystemTest, DrawsWhatTheCameraSeesAndCullsTheRest) {
  box("a", {0, 1, 0});
  box("b", {-2, 0, 5});
  box("c", {3, 2, 20});
  box("behind", {0, 1, -20});
  box("far off to the side", {200, 1, 0});
  box("beyond the far plane", {0, 1, 2000});
  // The disabled, the inactive and the material-less box all stand in plain view, yet count
  // neither as drawn nor as culled: of nine boxes three are drawn, three are culled and these
  // three appear in no figure.
  MeshRenderer& off = box("disabled", {0, 1, 1});
  off.setEnabled(false);
  box("inactive", {0, 1, 2}).gameObject().setActive(false);
  box("no material", {0, 1, 3}).setMaterials({});
  loop.runFrames(1);
  EXPECT_EQ(backend.drawCalls(), 3);
  EXPECT_EQ(render.stats().culled, 3);
  EXPECT_EQ(render.stats().cameras, 1);

  // Partly in view still counts; the edge of the box reaches into the frustum.
  box("straddling the left edge", camera->screenToWorldPoint({-10, 360, 8}));
  loop.runFrames(1);
  EXPECT_EQ(backend.drawCalls(), 4);

  // Turning round brings the one behind into view and the others out.
  camera->transform().setEulerAngles({0, 180, 0});
  loop.runFrames(1);
  // The draw count is for the last frame alone (3, then 4, now 1), while frames() below keeps
  // adding up over the test.
  EXPECT_EQ(backend.drawCalls(), 1);
  ASSERT_EQ(backend.recorded().size(), 1u);
  EXPECT_EQ(backend.recorded()[0].renderer->gameObject().name, "behind");
  EXPECT_EQ(backend.frames(), 3);
}

TEST_F(RenderSystemTest, ARendererHiddenFromWithinABoxIsDrawnOnlyFromOutsideIt) {
  MeshRenderer& beyond = box("beyond the walls", {0, 1, 30});
  // The second value is half the size, not the full size: with the renderer at (0, 1, 30) the box
  // runs from -10 to 10 in x, -4 to 6 in y and -15 to 5 in z.
  beyond.hiddenFromWithin = Bounds{{0, 0, -35}, {10, 5, 10}};  // its own space: z from -15 to 5 in the world
  box("inside", {0, 1, 0});
  struct Case {
    glm::vec3 eye;
    int draws;
  } cases[] = {{{0, 1, -10}, 1}, {{0, 1, -15.5f}, 2}, {{0, 7, -10}, 2}};
  for (const Case& c : cases) {
    camera->transform().setPosition(c.eye);
    loop.runFrames(1);
    EXPECT_EQ(backend.drawCalls(), c.draws) << c.eye.y << " " << c.eye.z;
    // A renderer hidden this way is counted as culled, so draws and culled add up to the two
    // boxes.
    EXPECT_EQ(render.stats().culled, 2 - c.draws) << c.eye.y << " " << c.eye.z;
  }
}

TEST_F(RenderSystemTest, OneDrawPerMaterialSlotAndTransparentLastFarFirst) {
  auto glass = std::make_shared<Material>("glass");
  glass->renderMode = RenderMode::Transparent;
  auto twoParts = Mesh::box();
  // Start and length of each part: the box's 36 indices split into two halves.
  twoParts->subMeshes = {{0, 18}, {18, 18}};
  MeshRenderer& kit = box("kit", {0, 1, 0});
  kit.mesh = twoParts;
  // Three slots for two parts, the last one empty: the kit yields two draws, which with the solid
  // box and the two glass ones makes five.
  kit.setMaterials({opaque, std::make_shared<Material>("skin"), nullptr});
  // The near glass is made before the far one, and both before the solid box, so drawing in
  // creation order would fail the checks below.
  box("near glass", {0, 1, 2}, glass);
  box("far glass", {0, 1, 8}, glass);
  box("solid", {1, 1, 4});
  loop.runFrames(1);
  const auto& d = backend.recorded();
  ASSERT_EQ(d.size(), 5u);
  EXPECT_EQ(d[0].renderer->gameObject().name, "kit");
  EXPECT_EQ(d[0].subMesh, 0);
  EXPECT_EQ(d[1].subMesh, 1);
  EXPECT_EQ(d[1].material->name, "skin");
  EXPECT_EQ(d[2].renderer->gameObject().name, "solid");
  EXPECT_EQ(d[3].renderer->gameObject().name, "far glass");
  EXPECT_EQ(d[4].renderer->gameObject().name, "near glass");
}

// A figure 2 m tall, 80 pixels the switch: at 720 pixels high and a 60 degree view that is 15.6 m
// away, twice that for one scaled up twice, half for one scaled down.
TEST_F(RenderSystemTest, AFigureSmallOnScreenDrawsItsCheaperMeshLitPerVertexInItsOwnColours) {
  loop.setScreen(1280, 720);
  auto twoParts = [] {
    auto m = Mesh::box();
    m->subMeshes = {{0, 18}, {18, 18}};
    return m;
  };
  const std::shared_ptr<Mesh> full = twoParts(), far = twoParts();
  struct Case {
    float distance, scale;
    // Height in pixels is 2 m x scale x 623.5 / distance, where 623.5 = 360 / tan 30°. At 16.5 m
    // that gives 75.6, under 80, so the cheaper mesh; at 20 m and scale 2 it gives 124.7, so the
    // full one.
    bool far;
  } cases[] = {{10.0f, 1.0f, false}, {15.0f, 1.0f, false}, {16.5f, 1.0f, true}, {60.0f, 1.0f, true},
               {20.0f, 2.0f, false}, {33.0f, 2.0f, true},  {8.0f, 0.5f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.distance << " m at scale " << c.scale);
    // A new figure for each case starts without an earlier choice of mesh, which would otherwise
    // count near the switch.
    GameObject& figure = world.createObject("figure");
    figure.transform().setPosition({0.0f, 1.0f, -10.0f + c.distance});
    figure.transform().localScale = glm::vec3(c.scale);
    SkinnedMeshRenderer& body = figure.addComponent<SkinnedMeshRenderer>();
    body.mesh = full;
    body.lodMesh = far;
    body.lodSize = 2.0f;
    body.lodPixels = 80.0f;
    body.setMaterials({opaque, std::make_shared<Material>("skin")});
    body.reserveSkin();
    body.materials()[1]->setColor({0.8f, 0.6f, 0.5f, 1.0f});  // tinted after the twins were made
    loop.runFrames(1);
    const auto& d = backend.recorded();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(body.drawingLod(), c.far);
    for (int slot = 0; slot < 2; ++slot) {
      EXPECT_EQ(d[slot].mesh, c.far ? far.get() : full.get());
      EXPECT_EQ(d[slot].subMesh, slot);
      // The far draw uses a vertex-lit twin of the slot's material and the near draw the ordinary
      // one.
      EXPECT_EQ(d[slot].material->getFloat(Material::kVertexLit), c.far ? 1.0f : 0.0f);
      // The twin has to show the tint set after it was made, so a colour copied once at its
      // creation would fail here for slot 1.
      EXPECT_EQ(d[slot].material->color(), body.sharedMaterials()[slot]->color());
      EXPECT_EQ(d[slot].material->name, body.sharedMaterials()[slot]->name);
    }
    // Without this the old figures would add their own draws to the two expected in the next case.
    world.destroy(figure);
    loop.runFrames(1);
  }
}

// The switch is at 15.6 m as above; back to the full mesh only nearer than 15.6 / 1.15 = 13.5 m.
TEST_F(RenderSystemTest, AFigureBobbingAboutTheSwitchKeepsTheMeshItHas) {
  loop.setScreen(1280, 720);
  GameObject& figure = world.createObject("figure");
  SkinnedMeshRenderer& body = figure.addComponent<SkinnedMeshRenderer>();
  body.mesh = Mesh::box();
  body.lodMesh = Mesh::box();
  body.lodSize = 2.0f;
  body.lodPixels = 80.0f;
  body.setMaterial(opaque);
  const struct {
    float distance;
    // One figure goes through all the steps, since the answer depends on the one before: 15 m
    // gives the full mesh at first, the cheaper one after 16 m, and the full one again after 13 m.
    bool far;
  } steps[] = {{15.0f, false}, {16.0f, true},  {15.0f, true}, {14.0f, true},
               {13.0f, false}, {15.0f, false}, {16.0f, true}};
  for (const auto& s : steps) {
    SCOPED_TRACE(testing::Message() << "at " << s.distance << " m");
    figure.transform().setPosition({0.0f, 1.0f, -10.0f + s.distance});
    loop.runFrames(1);
    EXPECT_EQ(body.drawingLod(), s.far);
    ASSERT_FALSE(backend.recorded().empty());
    EXPECT_EQ(backend.recorded()[0].mesh, s.far ? body.lodMesh.get() : body.mesh.get());
  }
}

// A ball 0.22 m across, 40 pixels the switch: at 720 pixels high and a 60 degree view that is
// 3.43 m away, and it comes back nearer than 3.43 / 1.15 = 2.98 m; scaled up twice, twice as far.
TEST_F(RenderSystemTest, AMeshSmallOnScreenDrawsItsCheaperMeshInItsOwnMaterials) {
  loop.setScreen(1280, 720);
  GameObject& ball = world.createObject("ball");
  MeshRenderer& look = ball.addComponent<MeshRenderer>(Mesh::box(), opaque);
  look.lodMesh = Mesh::box();
  look.lodSize = 0.22f;
  look.lodPixels = 40.0f;
  const struct {
    float distance, scale;
    // 3.2 m keeps the cheaper mesh because it is still beyond 2.98 m. At scale 2 the switch lies
    // at 6.86 m, between the 6.6 and 7.0 m steps.
    bool far;
  } steps[] = {{3.3f, 1.0f, false}, {3.6f, 1.0f, true}, {3.2f, 1.0f, true}, {2.9f, 1.0f, false},
               {6.6f, 2.0f, false}, {7.0f, 2.0f, true}, {60.0f, 1.0f, true}};
  for (const auto& s : steps) {
    SCOPED_TRACE(testing::Message() << s.distance << " m at scale " << s.scale);
    ball.transform().setPosition({0.0f, 1.0f, -10.0f + s.distance});
    ball.transform().localScale = glm::vec3(s.scale);
    loop.runFrames(1);
    EXPECT_EQ(look.drawingLod(), s.far);
    ASSERT_EQ(backend.recorded().size(), 1u);
    EXPECT_EQ(backend.recorded()[0].mesh, s.far ? look.lodMesh.get() : look.mesh.get());
    // Unlike the skinned figure, a plain mesh keeps the very same material object at either level.
    EXPECT_EQ(backend.recorded()[0].material, opaque.get());
  }
  // The ball is still 60 m off and drawing the cheaper mesh from the last step, so this also
  // checks that the earlier choice is dropped.
  look.lodMesh = nullptr;  // none: the mesh at any distance
  loop.runFrames(1);
  EXPECT_FALSE(look.drawingLod());
  EXPECT_EQ(backend.recorded()[0].mesh, look.mesh.get());
}

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderWithTheirLayers) {
  camera->depth = 1;
  GameObject& aimObj = world.createObject("Target Camera");
  Camera& aim = aimObj.addComponent<Camera>();
  aimObj.transform().setPosition({0, 1, -10});
  aim.depth = 0;
  // The masks are complementary: layer 8 goes to this camera alone and every other layer to the
  // main one, so each box is drawn once although both cameras stand at the same spot.
  aim.cullingMask = 1u << 8;
  camera->cullingMask = ~(1u << 8);
  box("pitch", {0, 0, 0});
  box("aim point", {0, 1, 5}).gameObject().layer = 8;
  world.createObject("sun").addComponent<Light>();
  loop.runFrames(1);
  EXPECT_EQ(backend.cameras(), 2);
  const auto& d = backend.recorded();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].renderer->gameObject().name, "aim point");  // the lower depth goes first
  EXPECT_EQ(d[1].renderer->gameObject().name, "pitch");
}

TEST_F(RenderSystemTest, SpritesDrawWithTheirOwnLookAndScreenshotsHaveTheScreenSize) {
  SpriteRenderer& s = world.createObject("badge").addComponent<SpriteRenderer>();
  loop.runFrames(1);
  EXPECT_EQ(backend.drawCalls(), 0);  // no sprite yet
  auto tex = std::make_shared<Texture>();
  s.sprite = std::make_shared<Sprite>(Sprite{"badge", tex});
  s.color = {1, 0, 0, 0.5f};
  loop.runFrames(1);
  ASSERT_EQ(backend.recorded().size(), 1u);
  // The sprite renderer was given no material; texture, tint and transparency arrive in the one it
  // draws with.
  const Material& look = *backend.recorded()[0].material;
  EXPECT_EQ(look.mainTexture(), tex);
  EXPECT_EQ(look.color(), glm::vec4(1, 0, 0, 0.5f));
  EXPECT_TRUE(look.transparent());

  loop.setScreen(64, 32);
  camera->backgroundColor = {1, 0, 0, 1};
  loop.runFrames(1);
  Texture shot;
  ASSERT_TRUE(render.screenshot(shot));
  EXPECT_EQ(shot.width, 64);
  EXPECT_EQ(shot.height, 32);
  // Four bytes a pixel, 8192 in all; the first two are red and green of a pixel showing the
  // background colour.
  ASSERT_EQ(shot.rgba.size(), 64u * 32u * 4u);
  EXPECT_EQ(shot.rgba[0], 255);
  EXPECT_EQ(shot.rgba[1], 0);
}

// Lifts one object by a metre for drawing, as the physics does with its bodies between steps.
class LiftForDrawing : public DrawPoser {
 public:
  explicit LiftForDrawing(Transform& t) : t_(t) {}
  void poseForDrawing(float betweenSteps) override {
    between = betweenSteps;
    // The real position is saved before the lift. Posing twice without restoring in between would
    // save the lifted one and leave the object a metre too high.
    saved_ = t_.localPosition;
    t_.localPosition = saved_ + glm::vec3(0.0f, 1.0f, 0.0f);
  }
  void restoreAfterDrawing() override { t_.localPosition = saved_; }
  // Starts outside 0..1, so a hook that was never called cannot pass for a real fraction.
  float between = -1.0f;

 private:
  Transform& t_;
  glm::vec3 saved_{0.0f};
};

TEST_F(RenderSystemTest, DrawPosersMoveObjectsAndTrailHeadsForTheDrawingOnly) {
  MeshRenderer& ball = box("ball", {0, 1, 5});
  TrailRenderer& trail = ball.gameObject().addComponent<TrailRenderer>();
  // With no minimum distance even the half-metre move below adds to the trail.
  trail.minVertexDistance = 0.0f;
  trail.setMaterial(opaque);
  LiftForDrawing lift(ball.transform());
  render.addDrawPoser(lift);
  loop.runFrames(1);
  ball.transform().setPosition({0.5f, 1, 5});
  // The physics step is 0.02 s: 0.0467 s in total less two steps leaves 0.0067 s, a third of a
  // step, which is the fraction the poser receives.
  world.frame(0.03f);  // 1/60 + 0.03 s: two physics steps and a third of one
  // The system was given a reference to a local object, so it has to be taken out before the test
  // returns.
  render.removeDrawPoser(lift);

  EXPECT_NEAR(lift.between, 1.0f / 3.0f, 1e-3f);
  // Compared exactly, since restoring puts back the saved value rather than subtracting the metre
  // again.
  EXPECT_EQ(ball.transform().position(), glm::vec3(0.5f, 1, 5));
  const DrawCall* boxDraw = nullptr;
  const DrawCall* ribbonDraw = nullptr;
  // Only the ball and its trail draw here, so a draw that is not the ball's must be the ribbon.
  for (const DrawCall& d : backend.recorded()) (d.renderer == &ball ? boxDraw : ribbonDraw) = &d;
  ASSERT_TRUE(boxDraw && ribbonDraw);
  // The fourth column of the model matrix is the translation: y is the real 1 plus the metre of
  // lift.
  EXPECT_EQ(glm::vec3(boxDraw->model[3]), glm::vec3(0.5f, 2, 5));
  // The ribbon's last pair of vertices straddles the drawn ball, not the real one.
  const Mesh& ribbon = *ribbonDraw->mesh;
  ASSERT_GE(ribbon.vertices.size(), 4u);
  // The midpoint of the last pair is the centre line of the ribbon at its head, whatever its
  // width.
  const glm::vec3 head =
      (ribbon.vertices[ribbon.vertices.size() - 1] + ribbon.vertices[ribbon.vertices.size() - 2]) * 0.5f;
  EXPECT_NEAR(head.y, 2.0f, 1e-4f);
}

}  // namespace
}  // namespace sh
