#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/data/Settings.h"

namespace wyldra::desktop {

/// The command line that the game and the test player share. An empty one leaves its setting as it is.
struct Flags {
  std::string dataDir;
  std::string server;
  std::string culture;
};

/// A further flag of one program: a switch, or one with a value.
struct ExtraFlag {
  std::string name;
  std::string help;
  std::variant<bool*, std::string*> target;
};

/// A program's `main`: reads the command line and calls `run`. A bad flag or an exception becomes one line on
/// standard error and a non-zero exit status.
int RunProgram(int argc, char** argv, const std::string& description,
               const std::vector<ExtraFlag>& extraFlags, const std::function<void(const Flags&)>& run);

/// The defaults, under the settings file, under the flags. Makes the data folder, private to the user. Throws
/// std::runtime_error with one line for the user.
Settings LoadSettings(const Flags& flags);

}  // namespace wyldra::desktop
