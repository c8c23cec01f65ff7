/*
 * Runs the encounter from Update: enough steps spawn the requested pet, then a hit or the timeout
 * ends its stay. petCanBeSpawn, isSpawned and isCollided carry the stage from one frame to the
 * next. SetRandomStep draws the length of the walk beforehand, while SetRandomPercent draws the
 * outcome at the spawn, for HandleHit to read later. An escape or a timeout sends for another pet
 * from here, and AwaitNextPet opens the next walk.
 */
#include "catching/encounter/PetCatchController.h"

#include "catching/CatchTutorial.h"
#include "catching/camera/SwitchModeCamController.h"
#include "catching/encounter/CheckingInsence.h"
#include "catching/encounter/Pedometer.h"
#include "catching/panels/PetCatchCanvasManager.h"
#include "catching/panels/ToturialCatchingPet.h"
#include "catching/pets/PetAIWanderer.h"
#include "catching/requests/PetCatchRepository.h"
#include "catching/requests/PetGenerateRepository.h"
#include "catching/rings/BoxThrowing.h"
#include "catching/rings/RingCount.h"
#include "core/helpers/Reseed.h"
#include "core/player/PetModelList.h"
#include "platform/graphics/Camera.h"

namespace wyldra {
namespace {

/// Both ends included.
struct Span {
  int first, last;

  int Draw() const { return Random::Between(first, last); }
};

constexpr char kIncense[] = "Incense";
constexpr char kSuperIncense[] = "SuperIncense";

constexpr int kEasySteps = 2;
constexpr int kLastBeginnerLevel = 10;
constexpr Span kBeginnerSteps{3, 6};
constexpr Span kIncenseSteps{3, 9};
constexpr Span kSuperIncenseSteps{3, 6};

/// The longer a player has been catching, the longer the walks. The first bracket that fits counts.
struct Bracket {
  double fromMinutes, toMinutes;
  std::optional<Span> steps;
};
constexpr double kLongestOutingMinutes = 120;
// Exactly 10 minutes fits the first two brackets, and the first gives 5 to 14 steps. The bracket
// without a span keeps the number drawn earlier.
constexpr Bracket kBrackets[] = {{0, 10, Span{5, 14}},
                                 {10, 30, Span{10, 19}},
                                 {30, 60, std::nullopt},
                                 {60, kLongestOutingMinutes, Span{20, 29}}};

constexpr Span kRoll{0, 99};
// Rolls 0 to 29 escape. That is 30 of the 100 ordinary rolls, but 30 of these 300, or one in ten.
constexpr Span kSuperIncenseRoll{0, 299};
constexpr int kSureRoll = 500;
constexpr int kLowestCatchingRoll = 30;

/// From the spawn point.
constexpr Span kWideOffset{-10, 10};
constexpr Span kNarrowOffset{-5, 5};
constexpr float kMeadowRange = 10;
constexpr Vec3 kMeadowRingScale{0.4f, 0.4f, 0.5f};

}  // namespace

void PetCatchController::Awake() {
  ringCount = FindByType<RingCount>();
  ringCount->onRestocked.Add(this, &PetCatchController::ReadyRing);
}

void PetCatchController::Start() {
  pedometer = FindByType<Pedometer>();
  petModelList = FindByType<PetModelList>();
  canvasManager = FindByType<PetCatchCanvasManager>();
  checkingInsence = FindByType<CheckingInsence>();
  // A player past the tutorial starts with the count full, so no catch of theirs is easy.
  if (!CatchTutorial::IsUnfinished()) totalPetCatchedInToturial = kEasyCatches;
  SetRandomStep();
  RequestWildPet();
}

void PetCatchController::Update() {
  isNoBoxLeft = boxCount <= 0;
  CalculatePetSpawn();
}

bool PetCatchController::IsEasy() const {
  // Finishing the tutorial is not enough: after one catch the count is 1, and encounters stay easy
  // until it reaches 4.
  return CatchTutorial::IsUnfinished() || totalPetCatchedInToturial < kEasyCatches;
}

int PetCatchController::SetRandomStep() {
  ReseedRandom();
  GamePlayerPrefs& prefs = GamePlayerPrefs::getInstant();
  // Measured by CaculateTime at the last spawn and 0 before the first, so a first walk that comes
  // to the brackets uses the shortest one.
  const double minutes = time.count();
  if (prefs.GetUserInfo()->level <= kLastBeginnerLevel) {
    randomSteps = kBeginnerSteps.Draw();
  } else if (checkingInsence->isUsingIncense) {
    if (prefs.GetTypeIncense() == kIncense) randomSteps = kIncenseSteps.Draw();
    if (prefs.GetTypeIncense() == kSuperIncense) randomSteps = kSuperIncenseSteps.Draw();
    return randomSteps;
  } else if (minutes > kLongestOutingMinutes) {
    prefs.SaveTimeCatchPet(Clock::UtcNow());
  } else {
    const Bracket* bracket = std::ranges::find_if(kBrackets, [minutes](const Bracket& b) {
      return minutes >= b.fromMinutes && minutes <= b.toMinutes;
    });
    if (bracket != std::end(kBrackets) && bracket->steps) randomSteps = bracket->steps->Draw();
  }
  if (IsEasy()) randomSteps = kEasySteps;
  return randomSteps;
}

void PetCatchController::SetRandomPercent() {
  ReseedRandom();
  const bool isLucky =
      checkingInsence->isUsingIncense && GamePlayerPrefs::getInstant().GetTypeIncense() == kSuperIncense;
  randomPercent = (isLucky ? kSuperIncenseRoll : kRoll).Draw();
  // Far above the lowest catching roll of 30, so the catch cannot fail.
  if (IsEasy()) randomPercent = kSureRoll;
}

void PetCatchController::CaculateTime() {
  time = Clock::UtcNow() - GamePlayerPrefs::getInstant().GetTimeOutCatchPet();
}

void PetCatchController::CalculatePetSpawn() {
  // A quick walker can outrun the request, and would meet no pet or the previous one.
  const bool isPetKnown =
      PetGenerateRepository::Instance->requestsUnderWay == 0 && PetGenerateRepository::WildPet().id != 0;
  if (petCanBeSpawn && pedometer->steps >= randomSteps && isPetKnown) SpawnPet();
  // The hit is handled before the countdown and clears isSpawned, so a pet hit in the frame when
  // its time runs out does not leave as well.
  if (isSpawned && isCollided) HandleHit();
  if (isSpawned) CountDownToLeaving();
}

void PetCatchController::SpawnPet() {
  // Cleared at once, or the next frame would spawn a second pet while the steps still suffice.
  petCanBeSpawn = false;
  canvasManager->OpenWildAnimalAppearText();
  canvasManager->OpenNotificationPetAroundPopUp();
  isSpawned = true;

  const Vec3 position = DrawSpawnPosition();
  const PetWaiting& wild = PetGenerateRepository::WildPet();
  const Template& model = petModelList->Find(wild.name, wild.rarity);
  // The unseen pet still counts as present, so that its leaving asks for another.
  if (!model) return;
  petClone = Instantiate(model, position, kNoRotation);
  canCatchPet = true;

  PetAIWanderer& wanderer = petClone->Get<PetAIWanderer>();
  if (switchModeCamController->isARCam) {
    wanderer.centrePoint = Camera::Main()->Object();
  } else {
    wanderer.centrePoint = switchModeCamController->centerPoint;
    wanderer.range = kMeadowRange;
  }
  if (CatchTutorial::IsUnfinished()) {
    toturialCatchingPet->ClosePopupToturialWalk();
    toturialCatchingPet->OpenPopupToturialSwipeUp();
  }
  // The minutes measured here decide the length of the next walk.
  CaculateTime();
  SetRandomPercent();
  GamePlayerPrefs::getInstant().SaveStep(pedometer->steps);
  checkingInsence->CheckIncenseDuration();
  Play(petSpawnSound);
}

Vec3 PetCatchController::DrawSpawnPosition() const {
  ReseedRandom();
  Vec3 offset{kWideOffset.Draw(), 0, kNarrowOffset.Draw()};
  // The meadow keeps the pet within 5 units on both axes, where the camera mode allows 10 along x.
  if (!switchModeCamController->isARCam) offset = Vec3{kNarrowOffset.Draw(), 0, kNarrowOffset.Draw()};
  // The spawn point gives x and z, and the active ground gives the height.
  const Vec3 spawnPoint = WithY(getPositionSpawnPet->Position(), groundParent->Position().y);
  return IsEasy() ? spawnPoint : spawnPoint + offset;
}

void PetCatchController::HandleHit() {
  // Clearing both flags keeps the hit from being handled again and stops the countdown during the
  // suspense.
  isCollided = isSpawned = false;
  Play(petCatchSound);
  const bool isCaught = randomPercent >= kLowestCatchingRoll;
  // Sent at once, so that the server has the ten seconds of suspense in which to answer.
  if (isCaught) StartRoutine(PetCatchRepository::Instance->PostCatchingPet());
  const Vec3 feet = WithY(petClone->Position(), ground->Position().y);
  Destroy(Instantiate(normalRing, feet), kSuspenseSeconds);
  Destroy(Instantiate(succeedCatchVFX, feet), kSuspenseSeconds);
  petClone->Get<PetAIWanderer>()->Halt();

  if (isCaught) {
    Invoke(&PetCatchController::PlayCongratulationMusic, kSuspenseSeconds);
    // The tutorial ends with the catch that the server confirms.
    ++totalPetCatchedInToturial;
    StartRoutine(canvasManager->OpenCongratulationPopUp());
  } else {
    Destroy(petClone, kSuspenseSeconds);
    Invoke(&PetCatchController::ReSpawnPet, kSuspenseSeconds);
    // Requested now, ahead of the respawn. No pet can appear before then, because petCanBeSpawn
    // stays false until ReSpawnPet runs.
    RequestWildPet();
  }
}

void PetCatchController::CountDownToLeaving() {
  if (timer > 0) {
    timer -= Time::DeltaTime();
    return;
  }
  canvasManager->OpenWildAnimalDissapearText();
  petCanBeSpawn = true;
  isSpawned = false;
  RequestWildPet();
  timer = kStaySeconds;
  // The steps already walked would otherwise meet the target and bring the next pet straight away.
  pedometer->steps = 0;
  Destroy(petClone);
  Play(petCatchSound);
}

void PetCatchController::AwaitNextPet(float staySeconds) {
  petCanBeSpawn = true;
  timer = staySeconds;
  pedometer->steps = 0;
  SetRandomStep();
  allowRingSpawn = true;
}

// ReSpawnPet sends no request itself, so this asks for the next pet first, as HandleHit does for
// an escape.
void PetCatchController::LosePet() {
  Destroy(petClone);
  RequestWildPet();
  ReSpawnPet();
}

void PetCatchController::ReSpawnPet() {
  canvasManager->OpenPetOutPopup();
  AwaitNextPet(kStaySeconds);
}

void PetCatchController::PlayCongratulationMusic() {
  // Runs ten seconds after the hit, so a loss reported in the meantime keeps the music silent.
  if (PetCatchRepository::Instance->verdict != PetCatchRepository::Verdict::Lost) Play(congratulationSound);
}

void PetCatchController::ReadyRing() {
  // Looks under the active parent, so a ring left with the hidden camera does not count as held.
  const Ref<BoxThrowing> held = parent->GetInChildren<BoxThrowing>();
  if (ringCount->ringCountNumber < 1) {
    if (held) Destroy(held->Object());
  } else if (!held) {
    GameObject& next = CreateRing();
    if (!switchModeCamController->isARCam) next.localScale = kMeadowRingScale;
  }
}

void PetCatchController::InstantiateRing() {
  // Idle until a ring sets isThrown. The delay then runs down by one frame per call: about 240
  // calls at 60 frames a second for 4 seconds.
  if (isNoBoxLeft || !isThrown) return;
  thrownTimer -= Time::DeltaTime();
  if (thrownTimer > 0) return;
  Destroy(ringClone);
  --boxCount;
  ringClone = CreateRing();
  Play(ringSpawnSound);
  isThrown = false;
  // Refilled here so that the next throw waits the full delay again.
  thrownTimer = kReloadSeconds;
}

GameObject& PetCatchController::CreateRing() const {
  GameObject& created = Instantiate(ring, *parent);
  // In the meadow the ring is moved to its own marker; in camera mode it stays where the parent
  // and template place it.
  if (!switchModeCamController->isARCam) created.SetPosition(tranformOfRingNoneAR->Position());
  return created;
}

void PetCatchController::RequestWildPet() {
  StartRoutine(PetGenerateRepository::Instance->PostGeneratePet());
}

void PetCatchController::Play(const AudioClipRef& sound) const { mainSoundSource->PlayOneShot(sound); }

}  // namespace wyldra
