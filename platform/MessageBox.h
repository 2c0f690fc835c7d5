#pragma once
// Message boxes for start-up failures, before or without the game window.
//
// The text always goes to stderr as "caption: text". Where an X display
// exists it is also shown in a small modal window (SDL's simple message
// box), which blocks until the player answers. Setting the environment
// variable TOLVAR_NO_MESSAGE_BOX (to anything) keeps it to the stderr line,
// so scripted runs and tests never wait for a click.

namespace tolvar {

enum class MessageIcon { Plain, Error };

void showMessageBox(const char* caption, const char* text, MessageIcon icon);

}  // namespace tolvar
