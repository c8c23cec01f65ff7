/*
 * Draws small scenes without a window and checks the colours that come out. The fixture sets up an
 * offscreen renderer, a camera twelve units back against a white sky, and a list of flat panels
 * that an overlay passes to the renderer. A test adds squares or fills the panels, then reads
 * pixels from a shrunken capture; a world point first goes through the camera to become a screen
 * point. Because white is the background, a white pixel means that nothing was drawn there. The
 * letterbox test at the end is plain arithmetic and needs no scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "desktop/render/GlesRenderer.h"
#include "desktop/render/OffscreenRenderer.h"
#include "platform/animation/Animation.h"
#include "platform/graphics/BlobShadow.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Portrait.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/scene/Runtime.h"

namespace wyldra {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kWhite{1, 1, 1}, kBlack{0, 0, 0};
constexpr int kShrink = 10;  // Screen pixels to a pixel of the capture.
constexpr Rect kWholeScreen{{0, 0}, Screen::kSize};

// Sums the differences of the three channels, so a pixel may be off by 3 in each or by 9 in one.
// That leaves room for rounding in blending and sampling, yet keeps the test colours apart.
MATCHER_P(LooksLike, color, "") {
  const Pixel wanted = Pixel::From(color);
  return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) <= 9;
}

// Two units wide, facing -z. Its normals point outwards, as those of a ball's silhouette do.
MeshData Square() {
  MeshData square{.indices = {0, 1, 2, 0, 2, 3}};
  // The corners lie around the origin, so a corner's own direction is also its outward normal: (1,
  // 1, 0) gives about (0.71, 0.71, 0).
  for (const Vec3 corner : Quad::CornersAround(Vec3(0), kRight, kUp)) {
    square.vertices.push_back({.position = corner, .normal = Normalized(corner)});
  }
  return square;
}

// Unlit, so that the captured colour is the material's own and can be compared directly. An alpha
// below 1 is what turns blending on.
MaterialRef Flat(Color color) {
  return MakeMaterial({.color = color, .shading = Shading::Unlit, .transparent = color.a < 1});
}

// All four pixels are alike, so it does not matter where the texture is sampled.
TextureRef Swatch(Color color) { return Texture::FromPicture("Swatch", Picture(2, 2, Pixel::From(color))); }

// Corners are built from the centre and half the size: the rectangle from (0, 0) to (600, 600) has
// its centre at (300, 300) and reaches 300 each way.
Quad Panel(Rect rect, Color color, TextureRef texture = {}) {
  const Vec2 half = rect.Size() / 2.f;
  return {.corners = Quad::CornersAround({rect.Center(), 0}, kRight * half.x, kUp * half.y),
          .texture = std::move(texture),
          .color = color};
}

class Drawing : public testing::Test {
 protected:
  Drawing() {
    runtime.Get<Graphics>().renderer = std::make_shared<OffscreenRenderer>();
    // Reads the panels when a draw list is built, not now, so a test may set or change them at any
    // point before a capture.
    runtime.Get<Graphics>().AddOverlay([this](DrawList& list) { list.screenQuads = panels; });
    camera.Object().tag = Camera::kMainTag;
    camera.Object().localPosition = {0, 0, -12};
    camera.sky = MakeSky({.zenith = kWhite, .horizon = kWhite, .ground = kWhite});
  }

  static MeshRenderer& AddSquare(Vec3 position, MaterialRef material) {
    GameObject& object = GameObject::Create("Square");
    object.localPosition = position;
    return object.Add<SkinnedMeshRenderer>(MakeMesh(Square), std::move(material));
  }
  // Takes a new capture at each call, so changes to the scene show at once. Screen y grows upwards
  // and picture rows grow downwards, hence the flip. The point needs a y above 0, as y = 0 would
  // give the row just past the last.
  static Pixel OnScreen(Vec2 point) {
    return Screen::Capture(Screen::kWidth / kShrink, Screen::kHeight / kShrink)
        .At(point.x / kShrink, (Screen::kHeight - point.y) / kShrink);
  }
  Pixel InWorld(Vec3 point) const { return OnScreen(camera.WorldToScreen(point)); }

  // Must stay above the camera: members are built in the order they are declared, and the camera's
  // object is created while the fixture is being built.
  Runtime runtime;
  Camera& camera = GameObject::Create("Camera").Add<Camera>();
  std::vector<Quad> panels;
};

TEST_F(Drawing, MeshesShowWhereTheCameraSaysAndLayerByDepth) {
  // The nearest layer is added first, so drawing in order of creation would blend wrongly. The
  // camera looks along +z, which makes the smaller z the nearer.
  AddSquare({2, 3, -0.4f}, Flat(kGreen.WithAlpha(0.5f)));
  AddSquare({2, 3, -0.2f}, Flat(kBlue.WithAlpha(0.5f)));
  AddSquare({2, 3, 0}, Flat(kRed));
  AddSquare({2, 3, 1}, Flat(kBlack));
  AddSquare({-2, 3, 0}, Flat(kRed)).Object().localRotation = Euler(0, 180, 0);
  // A negative scale reverses the winding of the triangles, which must not be mistaken for a
  // square seen from behind.
  AddSquare({-2, -3, 0}, Flat(kRed)).Object().localScale.x = -1;
  AddSquare({2, -3, 0}, Flat(kRed)).SetEnabled(false);

  // Blended from back to front: red under half blue is (0.5, 0, 0.5), and that under half green is
  // (0.25, 0.5, 0.25). The other order would end in (0.25, 0.25, 0.5). The black square behind the
  // red one adds nothing.
  EXPECT_THAT(InWorld({2, 3, 0}), LooksLike(Color{0.25f, 0.5f, 0.25f}));
  EXPECT_THAT(InWorld({-2, 3, 0}), LooksLike(kWhite)) << "seen from behind";
  EXPECT_THAT(InWorld({-2, -3, 0}), LooksLike(kRed)) << "mirrored";
  EXPECT_THAT(InWorld({2, -3, 0}), LooksLike(kWhite)) << "switched off";
}

TEST_F(Drawing, KeptSceneryGivesTheSamePictureAsDrawingAfresh) {
  MeshRenderer& wall = AddSquare({0.5f, 0, 0}, MakeMaterial({.color = kGreen}));
  GameObject& walker = AddSquare({-3, 0, 0}, MakeMaterial({.color = kRed, .outlineWidth = 0.3f})).Object();
  GameObject& ghost = AddSquare({0, 4, -1}, Flat(kBlue.WithAlpha(0.5f))).Object();
  walker.localRotation = Euler(0, 0, 20);
  // Under what blends, and after the ghost has gone with the particles, partly behind the wall.
  walker.Add<BlobShadow>(2.f).groundHeight = -2.f;
  // The steps build on each other. The empty ones draw an unchanged scene again, so that a picture
  // kept from earlier frames has a chance to be used before the next change makes it stale.
  const std::function<void()> changes[] = {
      [] {},
      [] {},
      [] {},
      [&] {
        // Behind the wall, which stands at z = 0; the next step brings the walker in front of it.
        walker.localPosition = {0, 0.5f, 1};
      },
      [&] {
        walker.localPosition = {0, -0.5f, -1};
      },
      [&] { ghost.SetActive(false); },
      [&] {
        walker.localPosition = {-1, 0, 0};
      },
      [&] { wall.Object().localPosition.y = 4; },
      [] {},
      [] {},
      [&] { wall.tint = kBlack; },
      [] {},
      [] {},
      [&] { camera.Object().localPosition.x = 1; },
      [] {},
      [&] { camera.sky = MakeSky({}); },
  };
  constexpr int kWidth = 270, kHeight = 480;
  for (const auto& change : changes) {
    change();
    // A renderer made for this one picture has nothing kept from earlier steps, while the
    // fixture's renderer lives through all of them.
    const Picture afresh = OffscreenRenderer().Capture(runtime.Get<Graphics>().Collect(), kWidth, kHeight);
    const Picture kept = Screen::Capture(kWidth, kHeight);
    const auto isAlike = [](Pixel a, Pixel b) {
      return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 9;
    };
    // The difference of the addresses is the step's index from 0, so "change 3" is the walker
    // going behind the wall.
    EXPECT_TRUE(std::ranges::equal(kept.pixels, afresh.pixels, isAlike)) << "change " << &change - changes;
  }
}

TEST_F(Drawing, SwappingATextureLeavesOthersOfTheSameMaterialAlone) {
  const MaterialRef shared = MakeMaterial({.mainTexture = Swatch(kRed), .shading = Shading::Unlit});
  AddSquare({-2, 0, 0}, shared);
  // Both squares hold the same material, so a texture written into the material itself would turn
  // the left square blue too.
  AddSquare({2, 0, 0}, shared).SetMainTexture(Swatch(kBlue));
  EXPECT_THAT(InWorld({-2, 0, 0}), LooksLike(kRed));
  EXPECT_THAT(InWorld({2, 0, 0}), LooksLike(kBlue));
}

TEST_F(Drawing, APartFollowsItsParentsAnimation) {
  auto& animation = GameObject::Create("Pet").Add<Animation>();
  animation.skeleton = std::make_shared<Skeleton>(Skeleton{{{"Root"}}});
  // The pose is the same at any time of the clip, so the test need not advance the clock. Index 0
  // is the skeleton's one bone.
  animation.clips = {MakeClip({"Jump", 1, [](float, Pose& pose) { pose[0].position.y = 4; }})};
  animation.Play("Jump");
  AddSquare({0, 0, 0}, Flat(kRed)).Object().SetParent(animation.Object());
  EXPECT_THAT(InWorld({0, 4, 0}), LooksLike(kRed));
  EXPECT_THAT(InWorld({0, 0, 0}), LooksLike(kWhite));
}

TEST_F(Drawing, AnOutlineSurroundsTheSurfaceWithoutCoveringIt) {
  const MaterialRef outlined =
      MakeMaterial({.color = kRed, .shading = Shading::Unlit, .outlineWidth = 1, .outlineColor = kBlack});
  AddSquare({0, 0, 0}, outlined).mesh = MakeMesh([] {
    MeshData bothSides = Square();
    // Repeats the two triangles with their corners in reverse, so the square has one face towards
    // the camera and one away from it, as a solid body has.
    bothSides.indices.insert(bothSides.indices.end(), {2, 1, 0, 3, 2, 0});
    for (Vertex& vertex : bothSides.vertices) vertex.normal.z = 0.1f;
    return bothSides;
  });
  EXPECT_THAT(InWorld({0, 0, 0}), LooksLike(kRed));
  // The square ends at x = 1, so this point lies on the outline alone.
  EXPECT_THAT(InWorld({1.35f, 0, 0}), LooksLike(kBlack));
}

TEST_F(Drawing, SlantedEdgesAreSmoothed) {
  AddSquare({0, 0, 0}, Flat(kBlack)).Object().localRotation = Euler(0, 0, 10);
  // Black on white without smoothing has red values of 0 and 255 alone; those between come from
  // edge pixels partly covered by the tilted square.
  const auto isGrey = [](Pixel pixel) { return pixel.r > 40 && pixel.r < 215; };
  EXPECT_GT(std::ranges::count_if(Screen::Capture(108, 192).pixels, isGrey), 50);
}

TEST_F(Drawing, BatchingKeepsPanelsInOrderAndInsideTheirClips) {
  const TextureRef shared = Swatch(kWhite);
  // The blue panel shares its texture with the first and follows one without a texture. Joining
  // the two that share would put blue beneath green.
  panels = {Panel(kWholeScreen, kRed, shared), Panel({{0, 0}, {600, 600}}, kGreen),
            Panel({{0, 0}, {300, 300}}, kBlue, shared), Panel(kWholeScreen, kBlack, shared)};
  // Covers the whole screen but for its clip, so (900, 1700) turns black and (900, 1400) stays
  // red.
  panels.back().clip = Rect{{800, 1500}, {1000, 1800}};

  EXPECT_THAT(OnScreen({150, 150}), LooksLike(kBlue));
  EXPECT_THAT(OnScreen({450, 450}), LooksLike(kGreen));
  EXPECT_THAT(OnScreen({900, 1700}), LooksLike(kBlack));
  EXPECT_THAT(OnScreen({900, 1400}), LooksLike(kRed));
}

TEST_F(Drawing, EditsShowUprightAndClearPixelsLeaveNoDarkFringe) {
  const auto atlas = Texture::Updatable("Atlas", 1, 4);
  panels = {Panel(kWholeScreen, kWhite, atlas)};
  // This capture comes before the edits, so the renderer already holds the texture and must pick
  // up the changes.
  EXPECT_THAT(OnScreen({500, 1900}), LooksLike(kWhite));
  atlas->Edit(0, 1).At(0, 0) = Pixel::From(kRed);
  // Edit is given the row to change, while At still counts rows from the top of the whole picture.
  atlas->Edit(3, 1).At(0, 3) = Pixel::From(kBlue);

  EXPECT_THAT(OnScreen({500, 1900}), LooksLike(kRed));
  EXPECT_THAT(OnScreen({500, 20}), LooksLike(kBlue));
  // Here red fades into the clear pixel below it. Half red over white keeps red at 255; if the
  // clear pixel's black were mixed in, it would fall to about 191.
  EXPECT_GE(OnScreen({500, 1440}).r, 253);
}

TEST_F(Drawing, ATextureDrawnSmallShowsTheAverageOfItsPixelsAlsoAfterAnEdit) {
  // Columns of red and blue, which only a level made from both can show as purple.
  Picture stripes(250, 130);
  for (int y = 0; y < stripes.height; ++y) {
    for (int x = 0; x < stripes.width; ++x) stripes.At(x, y) = Pixel::From(x % 2 ? kBlue : kRed);
  }
  const auto texture = Texture::Updatable("Stripes", stripes.width, stripes.height);
  texture->sampling.mipmaps = true;
  texture->Edit() = stripes;
  panels = {Panel({{500, 900}, {520, 920}}, kWhite, texture)};
  EXPECT_THAT(OnScreen({510, 910}), LooksLike(Color{0.5f, 0, 0.5f}));

  texture->Edit() = Picture(stripes.width, stripes.height, Pixel::From(kGreen));
  // The smaller levels must be made again after the edit; old ones would still show purple.
  EXPECT_THAT(OnScreen({510, 910}), LooksLike(kGreen));
}

TEST_F(Drawing, APictureFromAFileIsReadAgainAfterTheRendererHasTakenIt) {
  const std::filesystem::path file = testing::TempDir() + "/green.png";
  ASSERT_TRUE(Picture(6, 4, Pixel::From(kGreen)).SavePng(file));
  const TextureRef texture = Texture::FromFile("Green", file);
  panels = {Panel(kWholeScreen, kWhite, texture)};
  EXPECT_THAT(OnScreen({540, 960}), LooksLike(kGreen));

  EXPECT_EQ(texture->Size(), Vec2(6, 4));
  // The last pixel of the 6 by 4 picture, so the whole of it must be there again.
  EXPECT_THAT(texture->Pixels().At(5, 3), LooksLike(kGreen));
}

TEST_F(Drawing, ACaptureShowsEveryPortraitUprightOnAClearBackground) {
  const MeshRef square = MakeMesh(Square);
  const Portrait tower{
      .parts = {{square, Flat(kRed), ComposeMatrix(kUp * 2.f, kNoRotation, Vec3(1))}, {square, Flat(kBlue)}},
      .viewFrom = -kForward};
  int taken = 0;
  for (int i = 0; i < 20; ++i) {
    // Counts how often the portrait is asked for, then hands it over. Each panel has a texture of
    // its own, so 20 requests are due.
    panels.push_back(
        Panel(kWholeScreen, kWhite, Texture::FromPortrait("Tower", 256, [&] { return ++taken, tower; })));
  }

  EXPECT_THAT(OnScreen({540, 1500}), LooksLike(kRed));
  // One capture must have fetched all twenty; the count stays at 20 below, as later captures use
  // the portraits already taken.
  EXPECT_EQ(taken, 20);
  EXPECT_THAT(OnScreen({540, 400}), LooksLike(kBlue));
  EXPECT_THAT(OnScreen({100, 960}), LooksLike(kWhite));
  EXPECT_EQ(taken, 20);
}

TEST(Letterbox, CentresTheLargestScreenThatFits) {
  // At full height the width is 960 * 9 / 16 = 540, which leaves (1000 - 540) / 2 = 230 on each
  // side. Below, the width decides: 270 gives a height of 480, with 60 above and below.
  EXPECT_EQ(GlesRenderer::Letterbox(1000, 960), (Rect{{230, 0}, {770, 960}}));
  EXPECT_EQ(GlesRenderer::Letterbox(270, 600), (Rect{{0, 60}, {270, 540}}));
}

}  // namespace
}  // namespace wyldra
