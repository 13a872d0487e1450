#pragma once

namespace platform {

// Keeps Qt from warning on stderr, at every start, that the locale is not
// UTF-8 when the environment sets none (a container, a chroot, ssh without
// LANG): Qt switches to a UTF-8 character type by itself then, which is all
// the game needs, so the warning tells a player nothing they can act on.
// Every other message reaches the handler that was there before. Call it
// first in main(), before any Qt object.
void QuietenUtf8LocaleSwitch();

}  // namespace platform
