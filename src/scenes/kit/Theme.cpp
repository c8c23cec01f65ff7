/*
 * Looks up each tone's face and lip colours in one table.
 */
#include "scenes/kit/Theme.h"

#include <array>

namespace wyldra::kit {

namespace {

struct ToneColors {
  Color face, lip;
};

// The rows follow the order of Tone, whose value is the index: Red is 3, the fourth row. A new
// tone needs its row at the same place.
constexpr std::array<ToneColors, 6> kTones{{
    {Color::Hex(0x3fbf6b), Color::Hex(0x1d7a41)},
    {Color::Hex(0x3fa7f5), Color::Hex(0x1b62ad)},
    {Color::Hex(0xffa733), Color::Hex(0xb0620a)},
    {Color::Hex(0xf5566b), Color::Hex(0xab2540)},
    {Color::Hex(0x8a63e8), Color::Hex(0x4d2aa8)},
    {kCream, Color::Hex(0xdcbd82)},
}};

}  // namespace

Color FaceOf(Tone tone) { return kTones[static_cast<std::size_t>(tone)].face; }
Color LipOf(Tone tone) { return kTones[static_cast<std::size_t>(tone)].lip; }

}  // namespace wyldra::kit
