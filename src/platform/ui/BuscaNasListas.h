#pragma once

namespace platform::ui {

// The lists that take no typing (a closed combo box) search as the user
// types: the keys typed within the keyboard interval make one text, and a
// blank among them goes on with that text ("SAO PAULO" finds "SAO PAULO -
// SP"), where the toolkit would open the list on the blank and start the
// search afresh on the next word inside it. A blank with no search under
// way still opens the list. Installed once on the application; installing
// again changes nothing.
void instalaBuscaNasListas();

}  // namespace platform::ui
