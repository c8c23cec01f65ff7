/*
 * Chooses what the pet says and shows it in a bubble above the pet. PetEatController asks for a
 * line when the pet starts back or the bell rings, and LivePlan when a new spell begins. The way
 * back picks its list by health and experience, while the bell and the live plan have one list
 * each. Every line ends up in InstanceTextBox, directly or through the chance in SaySometimes, and
 * the bubble is remembered there so that Hush can remove it. The template must be set before the
 * first line.
 */
#include "play/pet/PetSpeech.h"

#include "core/helpers/Reseed.h"
#include "core/player/PetIsPlaying.h"
#include "platform/ui/Text.h"

namespace wyldra {
namespace {

// Both limits are exclusive: at health 20 the pet is no longer hungry, and at experience 15 it is
// no longer bored.
constexpr double kHungryBelowHealth = 20;
constexpr int kBoredBelowExperience = 15;
constexpr int kChatPercent = 30;
// Added to the pet's position without being rotated, so the bubble starts three units up whichever
// way the pet faces.
constexpr Vec3 kBubbleOffset{0, 3, 0};

// Used on the way back when health is below 20. Lines can be added or removed freely in these
// lists, as the length travels with the span, but at least one must remain to be drawn.
constexpr const char* conversationMoveToPlayerHealth20[] = {"so hungry..... ",
                                                            "I wanna eat.",
                                                            "Give me foods.",
                                                            "I'm hungry.",
                                                            "i haven't aten anything for a while.",
                                                            "you have something i can eat??",
                                                            "Anything delicious?",
                                                            "Is there any chocolates?",
                                                            "Do you have some good candies?",
                                                            "you have candies?"};
// Used on the way back when the pet is not hungry but its experience is below 15.
constexpr const char* conversationMoveToPlayerExp15[] = {
    "I want to play more", "Let's play", "You have anythin' to play with?", "I wanna battle",
    "i wanna win",         "Wazzup?",    "Balloons, balloons...",           "Rooster!"};
// Every ring of the bell is answered from this list, whatever the pet's health and experience.
constexpr const char* conversationMoveToPlayerBellButton[] = {"Here I am.",
                                                              "What's wrong, master?",
                                                              "Is there something for me to eat?",
                                                              "Anything delicious?",
                                                              "Got a new game?",
                                                              "Got a good game?",
                                                              "Battle?",
                                                              "you have more food?",
                                                              "Let's battle",
                                                              "Aloxo",
                                                              "Hi there!",
                                                              "you have good candies?",
                                                              "you have a delicious piece of pie?",
                                                              "Give me more power, master!!!!!!"};
// Used when the live plan moves to its next spell, and then only by chance.
constexpr const char* conversationMoveToPlayerPetLive[] = {"So sleepy...",
                                                           "LOL XD",
                                                           "Let's find something to play",
                                                           "we need to find something to eat",
                                                           "let's go for a walk.",
                                                           "is there anybody here?",
                                                           "Battle. WHEN??",
                                                           "my feet's itchy",
                                                           "haha",
                                                           "what is that smell",
                                                           "Anything to eat?",
                                                           "it's chilly outside",
                                                           "i should find some candies to eat.",
                                                           "Where is the rooster?",
                                                           "There's nothing to play."};
// For a pet on its way back that is neither hungry nor bored, and so may also stay silent.
constexpr const char* conversationMoveToPlayer[] = {"Anything delicious?",
                                                    "Is there any chocolates?:",
                                                    "Do you have some good candies?",
                                                    "Let's play",
                                                    "You have anythin' to play with?",
                                                    "I wanna battle",
                                                    "i wanna win",
                                                    "Wazzup?"};

}  // namespace

void PetSpeech::WhenPetMoveToPlayer(GameObject& pet) {
  const PetIsPlaying& record = *PetIsPlaying::instance;
  // Hunger is tested first and wins: with health 10 and experience 5 the pet asks for food, with
  // health 50 and experience 5 it asks to play.
  if (record.health < kHungryBelowHealth) {
    InstanceTextBox(pet, conversationMoveToPlayerHealth20);
  } else if (record.experience < kBoredBelowExperience) {
    InstanceTextBox(pet, conversationMoveToPlayerExp15);
  } else {
    SaySometimes(pet, conversationMoveToPlayer);
  }
}

void PetSpeech::AnswerBell(GameObject& pet) { InstanceTextBox(pet, conversationMoveToPlayerBellButton); }

void PetSpeech::Muse(GameObject& pet) { SaySometimes(pet, conversationMoveToPlayerPetLive); }

void PetSpeech::SaySometimes(GameObject& pet, Lines lines) {
  ReseedRandom();
  // Of the 100 possible draws, 0 to 29 lead to a line, which makes 30 percent. On the others no
  // bubble is made, and an earlier one is left alone.
  if (Random::Between(0, 99) < kChatPercent) InstanceTextBox(pet, lines);
}

void PetSpeech::InstanceTextBox(GameObject& pet, Lines lines) {
  // This replaces the reference to an earlier bubble without removing that bubble. ChangeState
  // calls Hush beforehand; between spells of the live plan nothing does, and the earlier bubble
  // goes by its own timer.
  textConversationClone = Instantiate(textConversation, pet.Position() + kBubbleOffset, pet.Rotation(), &pet);
  ReseedRandom();
  // The template must have a Text among its children to take the line.
  textConversationClone->GetInChildren<Text>()->text = lines[Random::Index(lines.size())];
}

}  // namespace wyldra
