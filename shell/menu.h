// What the games' title and pause menus share: the value labels of the 3D
// mode and of the volumes, a label looked up by value, and the steps of the
// 3D-mode and volume options.
#pragma once
#include <array>
#include <span>
#include <string>

namespace shell {

// Indexed by mode_3d: 2D, then the four colour-glass pairs.
inline const std::array<std::string, 5> mode_labels = {"Off", "M\\G", "R\\G", "R\\C", "R\\B"};
// Indexed by a volume step 0 to 10.
inline const std::array<std::string, 11> volume_labels = {"Off", "10%", "20%", "30%", "40%", "50%",
                                                          "60%", "70%", "80%", "90%", "Max"};

// What a menu shows for a value that has no label (a 3D mode from a damaged
// or foreign 3D-mode file, say).
enum class Unlabelled {
    Number,      // the value's number
    FirstLabel,  // the first label, "Off"
};
// The label at `index`; an index outside the table gives what `unlabelled`
// says (an empty table has no first label: "").
std::string label(std::span<const std::string> labels, int index, Unlabelled unlabelled);

// One step of a volume option: +1 level and +0.1, past 10 back to Off (0
// and 0.0).
void step_volume(int& level, float& volume);

// One step of the 3D-mode option: the next colour pair, past the last (or
// from a mode that has none) back to 2D; the new eye colours are applied.
void step_mode_3d();

}  // namespace shell
