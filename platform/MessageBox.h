#pragma once
// Message boxes for start-up failures, before or without the game window.
//
// The text always goes to stderr as "caption: text". Where an X display
// exists it is also shown in a small modal window (SDL's simple message
// box), which blocks until the player answers. Setting the environment
// variable TOLVAR_NO_MESSAGE_BOX (to anything) keeps it to the stderr line,
// so scripted runs and tests never wait for a click.
#include <string>

namespace tolvar {

enum class MessageIcon { Plain, Error };

// True once the box was shown and answered. False when it stayed a stderr
// line; `why` then says why (no display, asked not to, or what SDL could
// not do). A box SDL failed to show also puts SDL's reason on stderr.
bool showMessageBox(const char* caption, const char* text, MessageIcon icon, std::string* why = nullptr);

}  // namespace tolvar
